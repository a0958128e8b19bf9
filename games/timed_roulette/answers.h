#pragma once

#include <optional>
#include <string>

#include "games/common/history.h"
#include "games/common/tables/timed_roulettes.h"

// Each of these throws Unreadable.

namespace quorvel::timed_roulette {

/// The running round, as a start or re-sync answer tells it.
struct Round {
    double credit;
    std::string game_play;
    History history;
    int time_left;
};

struct Result {
    double credit;
    int winNumber;
    double winAmount;
    double bonus;
    History history;
};

Round read_round(const Answer& answer, const TimedVariant& variant);

/// The result that a start answer may already hold.
std::optional<int> read_held_result(const Answer& answer);

Result read_result(const Answer& answer);

}  // namespace quorvel::timed_roulette
