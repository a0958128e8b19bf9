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
        timer_ = scheduler_.start_timer(
            1s, length, [this] { on_tick_(--time_remaining_); },
            [this] {
                ++ends_;
                on_end_();
            });
    }
    void stop() { timer_.stop(); }

    /// Stops with no time left, and without the clock end.
    void run_out() {
        stop();
        time_remaining_ = 0;
    }

    int remaining() const { return time_remaining_; }
    int ends() const { return ends_; }
    bool in_betting_time() const { return time_remaining_ > closing_second; }
    bool in_warning_time() const { return in_betting_time() && time_remaining_ <= warning_second; }

private:
    Scheduler& scheduler_;
    std::function<void(int)> on_tick_;
    Step on_end_;
    Task timer_;
    int time_remaining_ = 0;
    int ends_ = 0;
};

}  // namespace quorvel
