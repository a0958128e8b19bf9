/*
 * Reads the state of a round in progress from one server answer into a plain record, from which a
 * game can take the round up.
 */
#include "games/common/running_round.h"

#include "games/common/time_fix.h"

namespace quorvel {

RunningRound read_running_round(const Answer& answer, const std::string& key_prefix,
                                std::span<const std::string> stake_keys, int highest_number) {
    std::vector<double> stakes;
    // One stake per key, in key order, so the caller's keys must follow its table's positions.
    for (const std::string& key : stake_keys) stakes.push_back(answer[key].amount());

    return {.elapsed_seconds = answer[key_prefix + "time"].elapsed_seconds(TimeFix::round_length),
            .game_play = answer["game_play"].numeric().value_or(0),
            .total_bet = answer[key_prefix + "total_bet"].amount(),
            .stakes = std::move(stakes),
            .won_amount = answer[key_prefix + "won_amount"].amount(),
            .win_position = answer["win_position"].whole_within(0, highest_number),
            .history = History(answer[key_prefix + "history"])};
}

}  // namespace quorvel
