#pragma once

#include <functional>
#include <vector>

#include "games/common/tables/neighbour_bets.h"
#include "platform/clip.h"
#include "platform/scheduler.h"

namespace quorvel {

/// The racetrack of neighbour bets and the button that opens it. Both are out of sight while betting is
/// closed.
class NeighbourPanel {
public:
    using OnBet = std::function<void(const std::vector<int>& BetPoints)>;

    NeighbourPanel(
        const Node& screen, const BetTable& table, OnBet on_bet, Step on_open = [] {});

    /// From now on, pointing at a bet lights its stretch of the wheel.
    void light_neighbours_on_hover();

    void open_betting() { Btn_neighbour_.visible = true; }
    void close_betting() { Btn_neighbour_.visible = NB_.visible = false; }

private:
    Node& NB_;
    Node& Btn_neighbour_;
    std::vector<NeighbourBet> bets_;
    std::vector<Clip*> buttons_;  // as `bets_`, so the first 37 are in number order
    OnBet on_bet_;
};

}  // namespace quorvel
