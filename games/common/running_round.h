#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/common/history.h"

namespace quorvel {

/// The round that a player walks in on, as the start answer of a game with a take tells it.
struct RunningRound {
    int elapsed_seconds;
    double game_play;
    double total_bet;                 ///< accepted already
    std::vector<double> stakes;       ///< likewise, by position
    double won_amount;                ///< not yet taken
    std::optional<int> win_position;  ///< the last result, if there is one
    History history;
};

/// The game's own keys begin with `key_prefix`. Throws Unreadable.
RunningRound read_running_round(const Answer& answer, const std::string& key_prefix,
                                std::span<const std::string> stake_keys, int highest_number);

}  // namespace quorvel
