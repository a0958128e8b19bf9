# Brings every sound to the same loudness, takes the clicks off its ends and encodes it.

# Levels are in dBFS. A sound sets its own for one call: `loudness=$background publish tick`.
loudness=-22
readonly background=-28
# Seconds of steady noise seem louder than a call or a chime of the same RMS.
readonly sustained=-24

# Two sounds at the usual ceiling stay under full scale, and so do six at the stacking one.
ceiling=-6.5
readonly stacking_ceiling=-16.5

readonly vorbis_quality=5

# Rounding the peaks off lets a sharp sound reach its loudness under a low ceiling.
readonly rounded=(gain -n -1 overdrive 14 0 gain -3 lowpass 7000)

readonly small_room=(pad 0 0.3 reverb 22 70 30 0 8 -9)
readonly hall=(pad 0 0.8 reverb 45 60 70 0 12 -7)

# Loudness is the RMS of the 10 ms windows within 20 dB of the loudest, so that neither
# pauses nor a long tail make a sound count as quiet.
mastering_gain() {
    sox "$1" -t dat - | awk -v loudness="$loudness" -v ceiling="$ceiling" \
        -v window=$((sample_rate / 100)) -f mastering_gain.awk
}

# publish NAME [EFFECT...]
publish() {
    local name=$1 mix=$scratch/mix.sox clean=$scratch/clean.sox
    shift
    mix_down "$mix" "$@" highpass 50 gain -n -3
    sox "$mix" "$clean" reverse silence 1 1s -60d fade h 0.015 reverse fade h 0.0005
    # The silence at both ends gives the encoder's ringing room to die away.
    sox "$clean" -C "$vorbis_quality" --comment '' "$library/$name.ogg" \
        gain "$(mastering_gain "$clean")" pad 0.012 0.02
    echo "$name"
}
