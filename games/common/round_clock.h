#pragma once

#include <functional>

#include "platform/scheduler.h"

namespace quorvel {

// The seconds remaining on which a round's fixed steps hang.
inline constexpr int time_fix_second = 30;
inline constexpr int warning_second = 15;
inline constexpr int closing_second = 10;
inline constexpr int poll_second = 5;

/// A countdown of whole seconds. A clock of length n ticks with n - 1 down to 0 remaining, and then ends.
class RoundClock {
public:
    RoundClock(Scheduler& scheduler, std::function<void(int remaining)> on_tick, Step on_end)
        : scheduler_(scheduler), on_tick_(std::move(on_tick)), on_end_(std::move(on_end)) {}

    /// Replaces the running clock.
    void start(int length) {
        time_remaining_ = length;
        began_at_ = scheduler_.now();
        ends_at_ = began_at_ + length * 1s;
        timer_ = scheduler_.start_timer(
            1s, length, [this] { on_tick_(--time_remaining_); }, [this] { on_end_(); });
    }
    void stop() { timer_.stop(); }

    /// Stops with no time left, and without the clock end.
    void run_out() {
        stop();
        time_remaining_ = 0;
    }

    int remaining() const { return time_remaining_; }

    /// The time left on the running clock at `time`; more than its length for a time before it began.
    Duration remaining_at(Instant time) const { return ends_at_ - time; }

    /// The rounds from the running one to the one that the countdown is in at `time`: -1 before the running
    /// clock began (at the last clock end, or on entering the game), 1 from its end on. Rounds last about a
    /// minute, so a time less than half a minute from now is never further.
    int rounds_until(Instant time) const {
        if (time < began_at_) return -1;
        return time < ends_at_ ? 0 : 1;
    }
    bool in_betting_time() const { return time_remaining_ > closing_second; }
    bool in_warning_time() const { return in_betting_time() && time_remaining_ <= warning_second; }

private:
    Scheduler& scheduler_;
    std::function<void(int)> on_tick_;
    Step on_end_;
    Task timer_;
    int time_remaining_ = 0;
    Instant began_at_{};
    Instant ends_at_{};
};

}  // namespace quorvel
