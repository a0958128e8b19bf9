# Wins, losses and bells. All keep to the notes of C major, so they agree when they overlap.
# Wins and losses begin a moment late, to let the wheel's stop be heard first.

# coin_shower START SECONDS
coin_shower() {
    local time progress drop=0
    while read -r time progress; do
        drop=$((drop + 1))
        at "$(calc "$1 + $time + $(scatter $((drop * drop)) 0 0.04)")" \
            "$(calc "-3 - 15 * $progress ^ 2")" coin "$(scatter "$drop" 2100 3900)" 0.25
    done < <(slowing_beats "$2" 34 10)
}

run 0.1 0.09 0 chime 0.6 C5 E5 G5 C6
run 0.48 0.015 -3 bell 1.2 G5 C6 E6
run 0.48 0 -8 soft_keys 1.2 C4 G4
publish win_sound "${hall[@]}"

run 0.08 0.075 0 marimba 0.45 G4 C5 E5 G5 E5 G5
run 0.56 0.02 -2 chime 1.1 E5 G5 C6
publish for_win_sound "${hall[@]}"

run 0.2 0.08 0 chime 0.6 G5 A5 C6 D6 E6
run 0.62 0.03 -3 chime 1.1 C6 E6 G6
publish winSound "${hall[@]}"

run 0.1 0.1 0 bell 0.6 G4 C5 E5 G5
run 0.52 0.02 -2 bell 1.8 C5 E5 G5 C6
run 0.52 0 -6 soft_keys 1.8 C4 G4
coin_shower 0.3 2.4
publish coinWinSnd "${hall[@]}"

# A loss ends most rounds, so it is a shrug and not a verdict.
readonly gentle=-24

run 0.15 0.2 0 soft_keys 0.8 G4 E4
loudness=$gentle publish lose_sound "${small_room[@]}"

run 0.12 0.15 0 marimba 0.6 C5 A4 G4
loudness=$gentle publish for_lose_sound "${small_room[@]}"

at 0 0 chime G6 0.6
publish cling_sound "${small_room[@]}"

at 0 0 bell C5 1.8
at 0 -7 bell C6 1.3
publish finalbell "${hall[@]}"
