# Reads samples in sox's text format and prints the gain in dB that brings their active RMS
# to `loudness`, or their peak to `ceiling` if that comes first.

function decibels(power) { return 10 * log(power) / log(10) }

!/^;/ {
    power = $2 * $2
    if (power > peak) peak = power
    window_power[int(samples / window)] += power / window
    samples++
}

END {
    for (i = 0; i in window_power; i++)
        if (window_power[i] > loudest) loudest = window_power[i]
    for (i = 0; i in window_power; i++)
        if (window_power[i] >= loudest / 100) {
            active_power += window_power[i]
            active_windows++
        }
    wanted = loudness - decibels(active_power / active_windows)
    allowed = ceiling - decibels(peak)
    printf "%.2f\n", (wanted < allowed ? wanted : allowed)
}
