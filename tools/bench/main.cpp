// Prints the client's speed and memory figures, each beside its limit.

#include <QGuiApplication>

#include "tools/bench/figures.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication toolkit(argc, argv);
    quorvel::bench::measure_painting();
    quorvel::bench::measure_program();
    quorvel::bench::measure_growth();
    quorvel::bench::measure_network();
}
