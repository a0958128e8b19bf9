# Writes a sum of decaying sine waves in sox's text format; see `struck` in instruments.sh.

BEGIN {
    pi = atan2(0, -1)
    sixty_db = log(1000)
    count = split(modes, field, /[ :]/)
    for (t = 0; t < seconds; t += 1 / rate) {
        sample = 0
        for (i = 1; i < count; i += 3) {
            decay = exp(-sixty_db * t / (seconds * field[i + 2]))
            sample += field[i + 1] * decay * sin(2 * pi * pitch * field[i] * t)
        }
        if (t < attack) sample *= (1 - cos(pi * t / attack)) / 2
        print t, sample / 4 * (1 - (t / seconds) ^ 8)
    }
}
