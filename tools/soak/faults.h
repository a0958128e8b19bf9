#pragma once

#include <map>
#include <string>

#include "tests/harness/rig.h"
#include "tools/soak/dice.h"

namespace quorvel::soak {

using Counts = std::map<std::string, long>;

/// A bad network and an unsteady server, for as long as this object lives.
class Faults {
public:
    Faults(harness::Rig& rig, Dice& dice, Counts& injected);
    ~Faults();

    /// Now and then, does something to the socket or the server's clock. True if it reset Triple Chance's
    /// clock.
    bool strike();

private:
    bool happens(const char* fault, int one_in);
    void damage(std::string& text);

    harness::Rig& rig_;
    Dice& dice_;
    Counts& injected_;
    int calm_;  // some runs are stormy, and some get far into their rounds
};

}  // namespace quorvel::soak
