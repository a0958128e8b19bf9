#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::practice {

/// Counted from the server's start, which is also the start of every game's first round.
using Time = std::chrono::milliseconds;

/// What the server takes from its surroundings, so that a test can script it.
struct Sources {
    /// A round's result: a uniform whole number below `count`.
    std::function<int(std::string_view game_id, int count)> draw_result;

    /// A uniform whole number below `count` for everything else that is left to chance. A round gets a
    /// multiplier above 1 only when this does not give 0.
    std::function<int(int count)> draw;

    /// A text that nobody can guess, for a token or a salt.
    std::function<std::string()> new_secret;

    /// A one-way digest of a password.
    std::function<std::string(std::string_view password, std::string_view salt)> digest;
};

/// A stand-in for a game server: requests and time in, answers and messages out. Time never goes back.
class Server {
public:
    using Connection = int;

    struct Outgoing {
        Connection connection;
        std::optional<std::string> message;  ///< without its zero byte; none closes the connection
    };

    explicit Server(Sources sources);
    ~Server();

    /// The body of the answer to a POST of an encoded form to a path with its query, on either HTTP port.
    std::string answer(Time now, std::string_view target, std::string_view form);

    /// A message from a Triple Chance socket; the caller numbers the connections.
    void receive(Time now, Connection connection, std::string_view message);
    void disconnect(Connection connection);

    /// Takes what is to go out on the sockets by `now`.
    std::vector<Outgoing> take_outgoing(Time now);

    /// When there will next be something to take; never while no socket has greeted.
    std::optional<Time> next_due() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace quorvel::practice
