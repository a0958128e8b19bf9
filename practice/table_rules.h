#pragma once

#include <functional>
#include <string>
#include <vector>

#include "practice/rounds.h"
#include "practice/wire.h"

namespace quorvel::practice {

/// All that an answer can tell of a round. Each game picks some of it, under names of its own.
struct Facts {
    Json credit;
    Json round;
    Json elapsed;
    Json history;
    Json result;
    Json multiplier;
    Json wheel_angle;
    Json total_bet;
    Json win;
    Json no_result = -1;
};

struct AnswerKey {
    const char* name;
    Json Facts::*fact;
};
using AnswerKeys = std::vector<AnswerKey>;

/// What sets apart one of the games that are played through the web API alone.
struct TableRules {
    RoundRules rounds;
    int stake_count;
    double stake_cap;

    /// The win before the round's multiplier.
    std::function<double(const Stakes&, int result)> payout;

    AnswerKeys start_keys;
    std::vector<std::string> stake_keys{};  ///< of the start answer, in the order of `bet_values`
    AnswerKeys win_keys;
    AnswerKeys take_keys{};  ///< none where the server credits a win itself

    bool has_take() const { return !take_keys.empty(); }
};

const std::vector<TableRules>& table_rules();

}  // namespace quorvel::practice
