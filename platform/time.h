#pragma once

#include <chrono>
#include <cstdint>

namespace quorvel {

using namespace std::chrono_literals;

using Duration = std::chrono::nanoseconds;

/// Monotonic time, counted from the start of the program.
using Instant = Duration;

inline constexpr int frames_per_second = 30;

/// Frames lie on a fixed grid, whatever the display's refresh rate.
constexpr Instant next_frame_after(Instant now) {
    constexpr std::int64_t second = Duration(1s).count();
    const std::int64_t frame = now.count() * frames_per_second / second + 1;
    return Instant((frame * second + frames_per_second - 1) / frames_per_second);
}

}  // namespace quorvel
