# Balls and wheels. Each spin is as long as its animation, whose end stops all sounds.

# ratchet SECONDS FIRST_RATE LAST_RATE HERTZ LEVEL_DB
ratchet() {
    local time progress peg=0
    while read -r time progress; do
        peg=$((peg + 1))
        at "$time" "$(calc "$5 + $(scatter "$peg" -2.5 0)")" \
            wood "$(calc "$4 * (1 - 0.15 * $progress) * $(scatter "$peg" 0.97 1.03)")" 0.06
    done < <(slowing_beats "$1" "$2" "$3")
}

# ball_on_track SECONDS HERTZ FIRST_LAP_RATE LAST_LAP_RATE
# The bright band fades first, so the ball seems to sink in pitch as it slows.
ball_on_track() {
    at 0 -4 clay "$2" 0.05
    at 0 -2 rolling "$2" "$1" "$3" "$4" "$(calc "$1 * 0.85")"
    at 0 -3 rolling "$(calc "$2 / 2.3")" "$1" "$3" "$4" 0.4
    at 0 -11 rolling 220 "$1" 1 0.6 0.4
}

# bounces START FIRST_GAP COUNT HERTZ LEVEL_DB
bounces() {
    local time=$1 gap=$2 bounce level_db
    for ((bounce = 0; bounce < $3; bounce++)); do
        level_db=$(calc "$5 - 1.5 * $bounce")
        at "$time" "$level_db" clay "$(calc "$4 * $(scatter "$bounce" 0.88 1.12)")" 0.06
        at "$time" "$(calc "$level_db - 4")" wood "$(scatter "$bounce" 480 620)" 0.09
        time=$(calc "$time + $gap")
        gap=$(calc "$gap * 0.72")
    done
}

ball_on_track 3.9 2300 4.5 1.6
bounces 3.25 0.24 3 2100 -1.5
loudness=$sustained publish roul_wheel_start

ball_on_track 4.1 1900 5.5 1.2
bounces 3.05 0.3 5 1800 0
loudness=$sustained publish roulettesound_new

# European Roulette starts two of these at once, and its win or loss on top of them.
bounces 0 0.13 7 2100 0
ceiling=-11 publish roul_wheel_end "${rounded[@]}" "${small_room[@]}"

# Quiet and brief, because the number is called over it.
bounces 0 0.07 4 1800 0
loudness=$background publish roul_ending "${small_room[@]}"

ratchet 2.35 24 7 1300 0
at 0 -20 rolling 400 2.4 2 0.6 1.2
publish spin_win_sound

at 0 0 wood 420 0.16
at 0.06 -6 wood 1100 0.07
at 0.02 -6 chime G5 0.5
publish for_wheel_end "${small_room[@]}"

# Triple Chance's wheels stop one after another.
ratchet 2.9 17 11 760 -3
ratchet 4.55 19 7 1080 -2
ratchet 6.5 22 4 1500 0
at 0 -15 rolling 350 6.5 2.5 0.5 4
publish spinSound
