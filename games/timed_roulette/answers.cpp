/*
 * Turns the server's start, re-sync and win answers into plain values for the round logic, with
 * the server's elapsed time turned into seconds left.
 */
#include "games/timed_roulette/answers.h"

namespace quorvel::timed_roulette {
namespace {

constexpr int highest_number = 36;
constexpr int no_result = -1;

}  // namespace

Round read_round(const Answer& answer, const TimedVariant& variant) {
    // The server tells how long the round has run: 15 seconds into a round of 60 gives a time_left
    // of 45.
    return {.credit = answer["credit"].number(),
            .game_play = answer["game_play"].text(),
            .history = History(answer["history"]),
            .time_left = variant.round_length - answer["time"].elapsed_seconds(variant.round_length)};
}

// Both a winNumber that is not numeric and a -1 mean that there is no result yet, while 0 is a
// real pocket.
std::optional<int> read_held_result(const Answer& answer) {
    if (!answer["winNumber"].numeric()) return std::nullopt;
    const int number = answer["winNumber"].whole_number(no_result, highest_number);
    return number == no_result ? std::nullopt : std::optional(number);
}

// Here a number is required, so -1 is out of range. A bonus that is not numeric counts as 1.
Result read_result(const Answer& answer) {
    return {.credit = answer["credit"].number(),
            .winNumber = answer["winNumber"].whole_number(0, highest_number),
            .winAmount = answer["winAmount"].amount(),
            .bonus = answer["bonus"].numeric().value_or(1),
            .history = History(answer["history"])};
}

}  // namespace quorvel::timed_roulette
