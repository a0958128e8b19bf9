#pragma once

#include <string_view>

#include "games/common/round_clock.h"
#include "shell/context.h"

namespace quorvel {

/// Keeps a game's 60 s rounds in step with the server's: asked in mid-round, the server's time corrects the
/// length of the next round. A correction holds only for the clock that it was measured against, so it ends
/// with the visit.
class TimeFix {
public:
    static constexpr int round_length = 60;

    /// `close_game` runs when the clocks are too far apart, `on_unreadable` for an answer that is not JSON.
    TimeFix(const Context& context, std::string_view game_id, const RoundClock& clock, Step close_game,
            Step on_unreadable);

    void timefix_fn();

    /// Replaces the correction, with no bound but that the next round must have a second.
    void replace(double correction);

    /// Uses the correction up.
    int next_round_length();

private:
    void completed_timefix_fn(double seconds);

    const Context& context_;
    std::string_view game_id_;
    const RoundClock& clock_;
    Step close_game_;
    Step on_unreadable_;
    int time_fix_ = 0;
};

}  // namespace quorvel
