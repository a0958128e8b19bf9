# Writes one cry in sox's text format: the harmonics of a gliding pitch, shaped by the two
# resonances of a mouth that opens and closes. See `cry` in animals.sh for the settings.

# The value that a list of evenly spaced points has reached, eased so that it has no corners.
function contour(points, progress,    point, position, i, eased) {
    position = 1 + progress * (split(points, point) - 1)
    i = int(position)
    eased = (1 - cos(pi * (position - i))) / 2
    return point[i] + (point[i + 1] - point[i]) * eased
}

function resonance(frequency, centre) { return 1 / (1 + (4 * (frequency / centre - 1)) ^ 2) }

# awk's own rand() differs between its implementations.
function noise() {
    seed = seed * 16807 % 2147483647
    return seed / 1073741823.5 - 1
}

function harmonics(fundamental, opening,    n, frequency, weight, sum) {
    for (n = 1; (frequency = n * fundamental) < highest; n++) {
        weight = resonance(frequency, opening) + 0.6 * resonance(frequency, 2.3 * opening) + 0.1 / n
        sum += weight * (1 - frequency / highest) * sin(n * phase) / sqrt(n)
    }
    return sum
}

BEGIN {
    pi = atan2(0, -1)
    highest = 7000
    seed = 20011
    for (t = 0; t < seconds; t += 1 / rate) {
        progress = t / seconds
        shake = tremble * sin(2 * pi * tremble_rate * t)
        unrest += (noise() - unrest) * 0.02
        fundamental = contour(pitch, progress) * (1 + 0.12 * shake + 2 * rasp * unrest)
        phase += 2 * pi * fundamental / rate
        # A strained throat also beats at half its pitch.
        growl = 1 + rasp * (sin(phase / 2) + 6 * unrest)
        level = contour(swell, progress) * (1 + shake) * growl
        print t, level * harmonics(fundamental, contour(mouth, progress)) / 20
    }
}
