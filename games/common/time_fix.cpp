/*
 * Asks for the server's time, compares it with the game's own clock and keeps the difference until
 * next_round_length adds it to one round. An answer without a numeric time, or a failure other
 * than an unreadable answer, leaves the stored correction as it was.
 */
#include "games/common/time_fix.h"

#include <cmath>
#include <utility>

namespace quorvel {
namespace {

constexpr double largest_correction = 8;

}  // namespace

TimeFix::TimeFix(const Context& context, std::string_view game_id, const RoundClock& clock, Step close_game,
                 Step on_unreadable)
    : context_(context),
      game_id_(game_id),
      clock_(clock),
      close_game_(std::move(close_game)),
      on_unreadable_(std::move(on_unreadable)) {}

void TimeFix::timefix_fn() {
    context_.api.call("time", {{"game_id", std::string(game_id_)}},
                      {.on_answer =
                           [this](const Answer& answer) {
                               if (const auto seconds = answer["seconds"].numeric()) {
                                   completed_timefix_fn(*seconds);
                               }
                           },
                       .on_failure =
                           [this](Failure failure) {
                               if (failure == Failure::unreadable) on_unreadable_();
                           }});
}

void TimeFix::completed_timefix_fn(double seconds) {
    // The server read its clock about halfway through the time that the answer took.
    const double network_fix = std::ceil((time_fix_second - clock_.remaining()) / 2.0);
    // If the game was 40 s into its round when it asked and the server, less the network share,
    // was at 37, the correction is 3 and the next round lasts 63 s.
    const double correction = std::ceil(round_length - time_fix_second - (seconds - network_fix));
    if (std::abs(correction) > largest_correction) return close_game_();
    replace(correction);
}

void TimeFix::replace(double correction) {
    // -59 still leaves one second and is kept; -60 closes the game.
    if (round_length + correction < 1) return close_game_();
    time_fix_ = static_cast<int>(correction);
}

int TimeFix::next_round_length() {
    // The exchange resets the correction, so the round after is 60 s again unless a new one
    // arrives.
    return round_length + std::exchange(time_fix_, 0);
}

}  // namespace quorvel
