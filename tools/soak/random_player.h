#pragma once

#include <memory>
#include <vector>

#include "tests/harness/game_guide.h"
#include "tools/soak/dice.h"

namespace quorvel::soak {

/// Presses, holds, slides, right-clicks and types at whatever the screen shows, and now and then leaves it.
class RandomPlayer {
public:
    RandomPlayer(harness::Rig& rig, Dice& dice) : rig_(rig), dice_(dice) {}

    void act();

    /// One attempt at getting past the login screen.
    void log_in();

private:
    void play(const harness::GameGuide& guide);
    void survey(const harness::GameGuide& guide);
    Point aim(const harness::GameGuide& guide);
    void type();

    harness::Rig& rig_;
    Dice& dice_;
    std::weak_ptr<Visit> surveyed_;
    std::vector<const Node*> controls_;  // all that can be pressed but for bet positions and exits
};

}  // namespace quorvel::soak
