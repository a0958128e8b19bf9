# The things that are struck, rolled and brushed. A PITCH is in hertz or a note such as C5.

hertz() {
    awk -v pitch="$1" 'BEGIN {
        semitone = index("C D EF G A B", substr(pitch, 1, 1)) - 10
        print semitone < -9 ? pitch : 440 * 2 ^ (semitone / 12 + substr(pitch, 2) - 4)
    }'
}

# struck PITCH SECONDS ATTACK_SECONDS RATIO:AMPLITUDE:LIFE...
# A body rings in several modes at once, each dying away in its share LIFE of the SECONDS.
struck() {
    awk -v rate="$sample_rate" -v pitch="$(hertz "$1")" -v seconds="$2" -v attack="$3" \
        -v modes="${*:4}" -f struck.awk | from_samples
}

from_samples() { sox -t dat -r "$sample_rate" -c 1 - -p; }

# Each of these takes PITCH SECONDS.
bell() { struck "$1" "$2" 0.002 1:1:1 1.003:0.3:0.9 2:0.45:0.7 3.01:0.2:0.45 4.17:0.14:0.3; }
chime() { struck "$1" "$2" 0.002 1:1:1 2:0.12:0.6 2.76:0.22:0.35 5.4:0.07:0.15; }
marimba() { struck "$1" "$2" 0.003 1:1:1 2:0.1:0.5 4:0.25:0.25 9.9:0.04:0.08; }
soft_keys() { struck "$1" "$2" 0.015 1:1:1 2:0.35:0.7 3:0.12:0.45 4:0.04:0.3; }
wood() { struck "$1" "$2" 0.0006 1:1:1 1.58:0.5:0.6 2.57:0.35:0.4 4.1:0.15:0.25; }
clay() { struck "$1" "$2" 0.0004 1:1:1 1.31:0.7:0.8 1.73:0.7:0.7 2.33:0.45:0.5 3.1:0.25:0.35; }
coin() { struck "$1" "$2" 0.0005 1:1:1 1.012:0.5:0.9 1.73:0.55:0.7 2.33:0.35:0.5 3.2:0.12:0.3; }

# pop FROM_HERTZ TO_HERTZ SECONDS
pop() { synthesise "$3" sine "$1/$2" gain -6 fade h 0.004 "$3" "$(calc "$3 - 0.005")"; }

# brush CENTRE_HERTZ SECONDS
brush() {
    synthesise "$2" pinknoise gain -6 bandpass "$1" 1.2q lowpass 6000 \
        fade h "$(calc "$2 * 0.3")" "$2" "$(calc "$2 * 0.69")"
}

# rolling CENTRE_HERTZ SECONDS FIRST_LAP_RATE LAST_LAP_RATE FADE_SECONDS
# The noise swells once a lap, each time the ball or the wheel's heavy side comes past.
rolling() {
    synthesise "$2" pinknoise gain -6 bandpass "$1" 3q lowpass "$(calc "$1 * 1.5")" \
        synth "$2" sine amod "$3:$4" 35 fade t 0.1 "$2" "$5"
}

# run START STEP_SECONDS LEVEL_DB INSTRUMENT SECONDS PITCH...
# A step of 0 plays the notes as a chord.
run() {
    local time=$1 step=$2 level_db=$3 instrument=$4 seconds=$5 pitch
    for pitch in "${@:6}"; do
        at "$time" "$level_db" "$instrument" "$pitch" "$seconds"
        time=$(calc "$time + $step")
    done
}
