#pragma once

#include "games/common/bet_positions.h"
#include "platform/visit.h"

namespace quorvel::timed_roulette {

/// The coins of the winning positions, on their way to the player.
class FlyingCoins {
public:
    explicit FlyingCoins(Visit& visit) : visit_(visit), layer_(visit.get("flying_coins")) {}

    /// Lifts the coins off the positions that win on `number`, and sends them off.
    void winCoins_fn(BetPositions& positions, int number);

    /// Starts a flight for every coin from where it stands.
    void removeMovingCoins_fn();
    void remove_at_once();

private:
    Visit& visit_;
    Node& layer_;
};

}  // namespace quorvel::timed_roulette
