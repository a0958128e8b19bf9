#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvel::host {

struct ServerAddress {
    std::string host;
    std::optional<int> web_port{};

    friend bool operator==(const ServerAddress&, const ServerAddress&) = default;
};

struct CommandLine {
    enum class Action { play, show_help, show_version };

    Action action = Action::play;
    std::optional<ServerAddress> server{};  ///< none for the practice server
};

inline constexpr std::string_view usage = R"(Usage: quorvel [--server HOST[:PORT]]

Timed online games, played for points.

  --server HOST[:PORT]  play on this game server; PORT replaces 80 for its web API
  --help                show this help
  --version             show the version

Without --server, Quorvel plays on the server that was built in, or else on its own practice server.
)";

/// Reads the arguments after the program's name. Throws std::invalid_argument with one line for the user.
CommandLine read_command_line(std::span<const std::string_view> arguments, std::string_view built_in_server);

}  // namespace quorvel::host
