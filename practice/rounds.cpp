/*
 * Keeps a game's rounds in step with the time handed in and holds its recent draws. The
 * constructor fills the deque with a made-up history; after that, advance adds the draws that come
 * due, and the readers work from the deque and the clock alone.
 */
#include "practice/rounds.h"

#include <algorithm>
#include <cassert>

namespace quorvel::practice {
namespace {

constexpr int rounds_per_joker = 10;
constexpr int joker_multiplier = 2;
constexpr int full_turn = 360;

}  // namespace

Rounds::Rounds(const RoundRules& rules, const Sources& sources) : rules_(rules), sources_(sources) {
    // With a history_length of 10 this records rounds -10 to 0, so last_drawn starts at 0.
    for (Round round = 1 - draws_kept(); round < 1; ++round) {
        record(round, sources_.draw(rules_.result_count));
    }
}

void Rounds::advance(Time now, const std::function<void(const Draw&)>& settle) {
    assert(now >= now_);
    now_ = now;
    // For a length of 60 s without a pause, round 2 is due from 115 s on; at 100 s it is still
    // round 1.
    const Round due = now >= draw_time(current()) ? current() : current() - 1;
    if (due == last_drawn()) return;

    draw(last_drawn() + 1);
    // Settled before the loop, which may push this draw out of the deque.
    settle(draws_.front());

    // After a long idle time, the rounds that no history would show need not be drawn.
    for (Round round = std::max(last_drawn(), due - draws_kept()) + 1; round <= due; ++round) draw(round);
}

const Draw& Rounds::draw_of(Round round) const {
    assert(round == last_drawn() || round == last_drawn() - 1);
    // The kept rounds have no gaps, even after a long idle time, so the distance from the newest
    // is the index.
    return draws_[last_drawn() - round];
}

std::vector<int> Rounds::history_up_to(Round round) const {
    std::vector<int> results;
    for (const Draw& draw : draws_) {
        // Asked for the round before the last, this skips the newest draw and can still fill the
        // history, thanks to the one extra draw kept.
        if (draw.round <= round && std::ssize(results) < rules_.history_length) {
            results.push_back(draw.result);
        }
    }
    return results;
}

void Rounds::draw(Round round) {
    record(round, sources_.draw_result(rules_.game_id, rules_.result_count));
}

void Rounds::record(Round round, int result) {
    assert(result >= 0 && result < rules_.result_count);
    const bool joker = rules_.has_joker && sources_.draw(rounds_per_joker) == rounds_per_joker - 1;
    draws_.push_front({.round = round,
                       .result = result,
                       .multiplier = joker ? joker_multiplier : 1,
                       .wheel_angle = sources_.draw(full_turn)});
    if (std::ssize(draws_) > draws_kept()) draws_.pop_back();
}

}  // namespace quorvel::practice
