/*
 * Starts the client: reads the command line, then either prints the help or version text and ends,
 * or starts the toolkit and runs the games until the Qt event loop stops. With a server address it
 * plays on that server; without one it opens practice listeners first and plays against their
 * ports. An exception that reaches main becomes a message on the error stream and a failing exit
 * code.
 */
#include <QStandardPaths>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "app/games.h"
#include "artwork/library.h"
#include "host/command_line.h"
#include "host/desktop_device.h"
#include "host/file_storage.h"
#include "host/network.h"
#include "host/practice_listeners.h"
#include "host/system_keychain.h"
#include "host/system_speaker.h"
#include "host/toolkit.h"
#include "host/window.h"
#include "shell/application.h"

namespace quorvel {
namespace {

int play(const ServerSettings& server, artwork::Library artwork) {
    // Locals die in reverse order, so the window and the application go before the platform
    // services and the stage they were built with.
    Stage stage;
    host::EventPump pump(stage);
    host::Network network(pump);
    host::SystemSpeaker speaker(artwork::sound_file);
    host::FileStorage storage(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    host::SystemKeychain keychain(pump);
    host::DesktopDevice device;

    const Platform platform{network, network, speaker, storage, keychain, device, artwork};
    const Application application(stage, platform, server, make_games());
    host::Window window(stage, pump);
    window.cover_screen();
    return QApplication::exec();
}

int play_on(const host::ServerAddress& server) {
    return play({server.host, server.web_port}, artwork::Library(/*practice=*/false));
}

int practise() {
    // Held here, outside play, so that the listeners live until the event loop has ended.
    host::PracticeListeners server;
    return play(
        {host::PracticeListeners::address, server.web_port(), server.socket_port(), server.bet_port()},
        artwork::Library(/*practice=*/true));
}

int run(const host::CommandLine& command) {
    using enum host::CommandLine::Action;
    if (command.action == show_help) {
        std::cout << host::usage;
        return EXIT_SUCCESS;
    }
    if (command.action == show_version) {
        std::cout << "Quorvel " QUORVEL_VERSION "\n";
        return EXIT_SUCCESS;
    }
    // Started only after help and version have returned, and held in a local until play is over.
    const auto toolkit = host::start_toolkit();
    return command.server ? play_on(*command.server) : practise();
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        return quorvel::run(quorvel::host::read_command_line(arguments, QUORVEL_SERVER));
    } catch (const std::exception& error) {
        std::cerr << "quorvel: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
