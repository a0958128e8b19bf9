/*
 * Turns the program's arguments into a CommandLine, or throws one line of complaint. Server texts,
 * typed or built in, go through read_server, which splits off the port and checks host and port
 * separately. Whatever does not fit ends in refuse, so the helpers return only usable values.
 */
#include "host/command_line.h"

#include <QHostAddress>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace quorvel::host {
namespace {

[[noreturn]] void refuse(const std::string& complaint, std::string_view argument) {
    std::string shown(argument);
    // Control characters in the argument could break the one-line message or upset a terminal.
    std::ranges::replace_if(
        shown, [](unsigned char c) { return std::iscntrl(c) != 0; }, '?');
    throw std::invalid_argument(complaint + " '" + shown + "' (see --help)");
}

// The host goes into URLs as it stands, so it may hold nothing that has a meaning there.
bool is_name(std::string_view text) {
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_";
    // Dots may separate parts but not lead or double: `a.b` passes, `.a` and `a..b` do not.
    return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos &&
           text.front() != '-' && text.front() != '.' && text.find("..") == std::string_view::npos;
}

bool is_bracketed_ipv6(std::string_view text) {
    if (!text.starts_with('[') || !text.ends_with(']')) return false;
    const std::string inside(text.substr(1, text.size() - 2));
    // The character check comes first and also keeps out a zone such as `%eth0`.
    return inside.find_first_not_of("0123456789abcdefABCDEF:.") == std::string::npos &&
           QHostAddress(QString::fromStdString(inside)).protocol() == QAbstractSocket::IPv6Protocol;
}

int read_port(std::string_view text) {
    constexpr int highest_port = 65535;
    int port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    // The end is compared because from_chars stops quietly at the first non-digit: `80x` would
    // otherwise pass as 80.
    if (error != std::errc{} || end != text.end() || port < 1 || port > highest_port) {
        refuse("the server's port must be from 1 to 65535, not", text);
    }
    return port;
}

ServerAddress read_server(std::string_view text) {
    // The last colon starts the port, unless the text ends in a bracket: `[::1]` has no port,
    // `[::1]:8080` has 8080. A bare `::1` is split into `:` and `1`, and its host is refused.
    const auto colon = text.ends_with(']') ? std::string_view::npos : text.rfind(':');
    std::string_view host = text.substr(0, colon);
    if (is_bracketed_ipv6(host)) {
        host = host.substr(1, host.size() - 2);
    } else if (!is_name(host)) {
        refuse("the server must be HOST or HOST:PORT, not", text);
    }
    ServerAddress server{std::string(host)};
    // A colon with nothing after it is refused, not taken as no port.
    if (colon != std::string_view::npos) server.web_port = read_port(text.substr(colon + 1));
    return server;
}

}  // namespace

CommandLine read_command_line(std::span<const std::string_view> arguments, std::string_view built_in_server) {
    constexpr std::string_view joined_server = "--server=";
    CommandLine command;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--help") return {CommandLine::Action::show_help};
        if (*argument == "--version") return {CommandLine::Action::show_version};
        if (*argument == "--server") {
            // The next argument is taken as the value whatever it looks like, so `--server --help`
            // is refused as a bad host.
            if (++argument == arguments.end()) refuse("HOST[:PORT] must follow", "--server");
            command.server = read_server(*argument);
        } else if (argument->starts_with(joined_server)) {
            command.server = read_server(argument->substr(joined_server.size()));
        } else {
            refuse("unknown argument", *argument);
        }
    }
    // The built-in server is not even read when one was given. Of several given, the last one
    // counts.
    if (!command.server && !built_in_server.empty()) command.server = read_server(built_in_server);
    return command;
}

}  // namespace quorvel::host
