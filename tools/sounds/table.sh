# Chips, buttons and clocks: what the player hears all through the betting time.

# A neighbour bet starts up to six chips on the same sample.
at 0 -3 wood 310 0.11
at 0 0 clay 1750 0.05
at 0.034 -4 clay 2050 0.06
ceiling=$stacking_ceiling publish bet_sound "${rounded[@]}"

at 0 -5 wood 380 0.09
run 0 0.027 0 clay 0.05 2300 2050
at 0.047 -9 clay 2450 0.05
ceiling=$stacking_ceiling publish snd_roul_bet "${rounded[@]}"

at 0 -4 wood 440 0.08
at 0 0 coin 2100 0.14
at 0.04 -4 coin 2500 0.18
publish coin_sound

# Clearing a row starts eleven of these at once: its own and one for each cell.
at 0 -5 brush 1700 0.18
at 0.01 0 pop 760 380 0.15
ceiling=-21.5 publish clearsnd "${rounded[@]}"

at 0 -5 clay 2400 0.03
at 0 0 marimba A5 0.2
publish Button_sound

at 0 -4 clay 2800 0.03
at 0 0 chime E6 0.22
publish coin_click_snd

at 0 0 wood 1250 0.06
at 0.05 -3 wood 1650 0.06
publish click1

at 0 0 wood 900 0.08
at 0 -6 pop 620 480 0.05
publish clicksnd

run 0 0.09 0 marimba 0.35 G5 E5 C5
publish exit_sound "${small_room[@]}"

# One coin for each of the ten steps in which the balance counts up.
run 0 0.05 0 coin 0.16 C7 2200 D7 2480 E7 F7 2960 G7 3320 A7
publish take_sound "${small_room[@]}"

at 0 0 wood 1050 0.07
at 0 -8 clay 2600 0.025
loudness=$background publish tripple_sound

at 0 0 wood 720 0.09
loudness=$background publish tic_sound

at 0 0 pop 380 1050 0.085
publish snd_titli_anim
