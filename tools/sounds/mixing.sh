# A sound is a few layers laid on a time line with `at` and finished with `publish`.
# An instrument is any command that writes audio to its standard output.

readonly sample_rate=44100

# sox clips between effects, so layers are kept far below full scale until mastering.
readonly layer_peak_db=-30

layers=()

# Lets the end of a pipeline add to the list of layers.
shopt -s lastpipe

# Without -R, noise and the Ogg stream's serial number would change from run to run.
sox() { command sox -R -V2 "$@"; }

calc() { awk "BEGIN { printf \"%.5f\", $1 }"; }

# synthesise EFFECT...
synthesise() { sox -r "$sample_rate" -c 1 -n -p synth "$@"; }

# add_layer EFFECT...
add_layer() {
    local layer=$scratch/layer${#layers[@]}.sox
    sox -p "$layer" "$@"
    layers+=(-v 1 "$layer")
}

# at SECONDS LEVEL_DB INSTRUMENT [ARGUMENT...]
at() { "${@:3}" | add_layer gain -n "$(calc "$layer_peak_db + $2")" pad "$1"; }

# mix_down FILE [EFFECT...]
# Leaves the time line empty for the next sound.
mix_down() {
    # sox refuses to mix a single input, so a muted copy of the first layer goes along.
    sox -m "${layers[@]}" -v 0 "${layers[2]}" "$@"
    layers=()
}

# scatter INDEX LOW HIGH
# Steps of the golden ratio cover a range evenly without falling into a rhythm.
scatter() { calc "$2 + ($3 - ($2)) * ($1 * 0.618034 % 1)"; }

# slowing_beats SECONDS FIRST_RATE LAST_RATE
# Prints each beat's time and its progress from 0 to 1, as the beats a second fall evenly.
slowing_beats() {
    awk -v seconds="$1" -v first="$2" -v last="$3" 'BEGIN {
        for (t = 0; t < seconds; t += 1 / (first + (last - first) * t / seconds))
            printf "%.4f %.4f\n", t, t / seconds
    }'
}
