#pragma once

#include <random>

#include "platform/time.h"

namespace quorvel::soak {

/// Chance that a seed replays on any machine; the standard distributions do not promise that.
class Dice {
public:
    explicit Dice(unsigned seed) : random_(seed) {}

    int below(std::size_t count) { return static_cast<int>(random_() % count); }
    bool one_in(int count) { return below(count) == 0; }
    Duration up_to(std::chrono::milliseconds longest) {
        return std::chrono::milliseconds(below(longest.count() + 1));
    }
    const auto& pick(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937 random_;
};

}  // namespace quorvel::soak
