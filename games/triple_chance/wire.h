#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "games/common/history.h"
#include "games/common/stakes.h"
#include "shell/login_state.h"

// What Triple Chance and its server say to each other over the socket and the bet port.

namespace quorvel::triple_chance {

inline const std::string game_id = "42";
inline constexpr int round_length = 120;

/// Hundreds, tens and units.
using Digits = std::array<int, 3>;

struct Histories {
    History singles, doubles, triples;
};

struct InitialStart {
    int remaining;  ///< 0 while the server pauses between rounds
    std::optional<Digits> last_result;
    Histories histories;
};

struct StartTimer {
    std::optional<Digits> last_result;
    Histories histories;
};

struct TimeReset {
    int remaining;
};

struct AngleNo {
    Digits result;
    double winAmount;
    double center_position;
    Histories histories;
};

using Message = std::variant<InitialStart, StartTimer, TimeReset, AngleNo>;

/// Nothing for a message that cannot be read or calls for nothing.
std::optional<Message> read_message(const std::string& text);

std::string greeting(const LoginState& login);
std::string bet_post(const LoginState& login, std::optional<double> uniqid, const Stakes& stakes);

}  // namespace quorvel::triple_chance
