#include "host/toolkit.h"

#include <array>
#include <cstdlib>
#include <iostream>
#include <thread>

#include <fontconfig/fontconfig.h>

namespace quorvel::host {
namespace {

// Qt cannot be asked whether it would find a display: it prints advice for developers, and aborts.
void end_on_fatal_message(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/) {
    if (type != QtFatalMsg) return;
    std::cerr << "quorvel: cannot open a display; start it from a graphical desktop\n";
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

std::unique_ptr<QApplication> start_toolkit() {
    // The first text waits until fontconfig has read its configuration and caches, which takes about as long
    // as the toolkit's own start; so it reads them meanwhile.
    std::thread(FcInit).detach();

    // Qt keeps references to these, and must not read options of its own from the real command line.
    static std::array<char, 8> name{"quorvel"};
    static std::array<char*, 2> arguments{name.data(), nullptr};
    static int argument_count = 1;

    const QtMessageHandler usual_handler = qInstallMessageHandler(end_on_fatal_message);
    auto toolkit = std::make_unique<QApplication>(argument_count, arguments.data());
    qInstallMessageHandler(usual_handler);
    QApplication::setApplicationDisplayName("Quorvel");
    return toolkit;
}

}  // namespace quorvel::host
