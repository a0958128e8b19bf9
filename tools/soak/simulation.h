#pragma once

#include "tools/soak/faults.h"

namespace quorvel::soak {

struct Tally {
    Counts rounds;  ///< played to their result, by game
    Counts faults;
};

/// Half an hour of random play under faults, and then the recovery from them. Throws on a failure.
void simulate(unsigned seed, Tally& tally);

}  // namespace quorvel::soak
