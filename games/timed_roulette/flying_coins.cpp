/*
 * Moves winning coins from the betting table to a layer of their own and lets them glide off the
 * table. A coin removes itself when its flight ends, unless remove_at_once clears the layer first.
 */
#include "games/timed_roulette/flying_coins.h"

#include <algorithm>

namespace quorvel::timed_roulette {
namespace {

constexpr auto flight_time = 2s;
constexpr Point destination{0, 400};

}  // namespace

void FlyingCoins::winCoins_fn(BetPositions& positions, int number) {
    for (int position = 0; position < positions.table().size(); ++position) {
        if (std::ranges::count(positions.table().positions()[position].numbers, number) == 0) continue;
        if (const auto coin = positions.lift_coin(position)) {
            // The coin has changed its parent, so it is put back where its bet stood before the
            // flight starts.
            layer_.adopt(coin).position = positions.clip(position).position;
        }
    }
    removeMovingCoins_fn();
}

void FlyingCoins::removeMovingCoins_fn() {
    for (const auto& child : layer_.children()) {
        Node& coin = *child;
        visit_.tweens.start(coin, {.duration = flight_time, .position = destination, .on_complete = [&coin] {
                                       coin.remove();
                                   }});
    }
}

void FlyingCoins::remove_at_once() {
    // The flights must be cancelled before the coins go, since their end callbacks hold references
    // to them.
    for (const auto& coin : layer_.children()) visit_.tweens.cancel(*coin);
    layer_.remove_children();
}

}  // namespace quorvel::timed_roulette
