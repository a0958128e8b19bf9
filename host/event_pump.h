#pragma once

#include <QTimer>
#include <chrono>
#include <optional>

#include "platform/stage.h"

namespace quorvel::host {

/// Drives a stage by the monotonic clock. It wakes only when something is due.
class EventPump {
public:
    explicit EventPump(Stage& stage);

    /// Runs after everything that may have changed the stage.
    Step on_change;

    /// The one way in for input and network events: the stage is brought up to the present first.
    void deliver(const Step& event);

    /// Makes sure that `on_change` runs at the next frame, also on a still screen.
    void request_frame();

private:
    using Clock = std::chrono::steady_clock;

    Instant now() const { return Clock::now() - origin_; }
    void catch_up();
    void set_alarm();

    Stage& stage_;
    Clock::time_point origin_;
    std::optional<Instant> requested_frame_;
    QTimer alarm_;
};

}  // namespace quorvel::host
