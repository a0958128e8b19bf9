# Titli Sorat's twelve pictures: the animal calls, then the croupier names it.

# cry SECONDS [SETTING=VALUE...]
#   pitch, mouth   hertz of the voice and of its first resonance, as points along the cry
#   swell          loudness from 0 to 1, as points along the cry
#   rasp           0 for a pure voice, 1 for a roar
#   tremble        depth of a bleat from 0 to 1, at tremble_rate beats a second
cry() {
    local setting settings=()
    for setting in "swell=0 1 1 1 0.7 0" "${@:2}"; do settings+=(-v "$setting"); done
    awk -v rate="$sample_rate" -v seconds="$1" "${settings[@]}" -f throat.awk | from_samples
}

# name_the_animal NAME [SPELLING_TO_SPEAK]
# A call is mastered by itself first, so that it is as loud as the name that follows it.
name_the_animal() {
    local call=$scratch/call.sox name=$scratch/name.sox
    mix_down "$call"
    speech "${2:-$1}." | sox -p "$name"
    at_equal_loudness 0 "$call"
    at_equal_loudness "$(calc "$(soxi -D "$call") + 0.15")" "$name"
    publish "titli_snd_$1" "${small_room[@]}"
}

at_equal_loudness() {
    local gain_db
    gain_db=$(loudness=$layer_peak_db mastering_gain "$2")
    add_layer gain "$gain_db" pad "$1" <"$2"
}

at 0 0 cry 1.15 pitch="95 165 180 140 100 70" mouth="300 620 700 560 420 280" rasp=0.9 \
    tremble=0.35 tremble_rate=27
at 1.2 -5 cry 0.3 pitch="110 70" mouth="450 280" swell="0 1 0.5 0" rasp=0.9
name_the_animal lion

for start in 0 0.17; do
    at "$start" 0 cry 0.1 pitch="2500 4000 3100" mouth=3200
done
for start in 0.4 0.47 0.54 0.61 0.68; do
    at "$start" -3 cry 0.05 pitch="3900 2700" mouth=3200
done
at 0.8 0 cry 0.16 pitch="2400 2900 4000" mouth=3200
name_the_animal bird

at 0 0 cry 0.85 pitch="520 740 780 700 580 450" mouth="600 1700 1500 1150 800 600" rasp=0.03
name_the_animal cat

# The koel repeats its "ku-oo", a little higher each time.
for call in 0 1; do
    at "$(calc "$call * 0.62")" -3 cry 0.13 pitch="$((820 + call * 90)) $((900 + call * 90))" mouth=480
    at "$(calc "$call * 0.62 + 0.15")" 0 cry 0.33 mouth=520 \
        pitch="$((950 + call * 110)) $((1270 + call * 110)) $((1180 + call * 110))"
done
name_the_animal koel "[[k'oU@L]]"

for start in 0 0.38 0.76; do
    at "$start" 0 cry 0.27 pitch="400 480 450 350" mouth="1000 1400 1300 1050" rasp=0.55 \
        tremble=0.5 tremble_rate=70
done
name_the_animal crow

at 0 0 cry 0.95 pitch="300 370 360 350 310" mouth="400 850 900 880 800" rasp=0.15 \
    tremble=0.65 tremble_rate=10.5
name_the_animal goat

at 0 -3 cry 0.14 pitch="480 590 560" mouth="1000 1300" rasp=0.2
at 0.17 -3 cry 0.12 pitch="600 680" mouth=1400 rasp=0.2
at 0.32 -1 cry 0.22 pitch="650 790 720" mouth="1200 1600 1300" rasp=0.2
at 0.56 0 cry 0.8 pitch="690 810 800 790 760 520" mouth="1300 1650 1600 1500 1300 900" rasp=0.14
name_the_animal rooster

at 0 0 cry 1.1 pitch="700 1250 1100 900 680 480 330" mouth="1500 1900 1600 1300 900 650" \
    swell="0 1 1 0.8 0.7 0.5 0" rasp=0.15 tremble=0.75 tremble_rate=12
at 1.1 -7 cry 0.25 pitch="75 55" mouth="700 450" swell="0 1 0.5 0" rasp=1
name_the_animal horse

for start in 0 0.3; do
    at "$start" 0 cry 0.19 pitch="290 480 400 270 190" mouth="450 950 800 520 380" \
        swell="0 1 0.8 0.45 0.15 0" rasp=0.5
done
name_the_animal dog

at 0 0 cry 1.3 pitch="105 125 158 162 155 140 105" mouth="220 260 480 560 500 400 260" \
    swell="0 0.45 0.8 1 1 0.7 0" rasp=0.06
name_the_animal cow

for start in 0 0.2 0.39; do
    at "$start" -3 cry 0.14 pitch="330 520 450" mouth="400 520" rasp=0.1
done
for start in 0.6 0.8 1; do
    at "$start" 0 cry 0.16 pitch="700 1200 900" mouth="1100 1500" rasp=0.22
done
name_the_animal monkey

at 0 0 cry 1.1 pitch="300 520 570 590 580 560 420" mouth="800 1500 1800 1800 1600 1000" \
    rasp=0.2 tremble=0.25 tremble_rate=33
name_the_animal elephant
