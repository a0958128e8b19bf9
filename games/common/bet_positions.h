#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "games/common/tables/bet_table.h"
#include "platform/clip.h"
#include "platform/services.h"

namespace quorvel {

/// The clips of a roulette table's bet positions, in table order, each with at most one coin on it.
class BetPositions {
public:
    BetPositions(const Node& holder, const BetTable& table, Artwork& artwork, std::string_view coin_clip,
                 double coin_scale = 1);

    const BetTable& table() const { return table_; }
    Clip& clip(int position) const { return *clips_[position]; }
    Clip& number_clip(int number) const { return clip(first_straight_ + number); }

    void hook(Pointer kind, const std::function<void(int position)>& step) const;

    /// Gives the position a coin that shows its stake, or no coin for a stake of 0.
    void display_coins_fn(int position, double stake);

    /// Takes the coin off a position and hands it over; null if there is none.
    std::shared_ptr<Node> lift_coin(int position);

private:
    const BetTable& table_;
    Artwork& artwork_;
    std::string_view coin_clip_;
    double coin_scale_;
    int first_straight_;
    std::vector<Clip*> clips_;
    std::vector<std::shared_ptr<Node>> coins_;
};

}  // namespace quorvel
