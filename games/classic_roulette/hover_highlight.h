#pragma once

#include <vector>

#include "games/common/bet_positions.h"
#include "platform/scheduler.h"

namespace quorvel::classic_roulette {

/// Lights the position under the pointer, and the numbers that it covers.
class HoverHighlight {
public:
    /// `on_hide` runs each time the pointer's leaving puts the numbers out.
    HoverHighlight(const BetPositions& positions, bool shows_hand, Step on_hide);

    /// Only the lighting is switched; what is lit goes out when the pointer leaves, armed or not.
    bool armed = false;

    void put_all_out() const;

private:
    void display_glow_fn(int position);
    void hide_glow_fn(int position) const;

    const BetPositions& positions_;
    bool shows_hand_;
    Step on_hide_;
    std::vector<bool> lit_before_;
    bool any_lit_before_ = false;
};

}  // namespace quorvel::classic_roulette
