#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "games/common/stakes.h"
#include "platform/clip.h"
#include "platform/text.h"

namespace quorvel::wheel {

/// The numbers or pictures of a wheel game with the stakes on them. A staked one is lit and shows its stake.
class Board {
public:
    static constexpr double stake_cap = 5000;

    Board(const Node& screen, std::string_view name_prefix, int count, double& balance);

    Stakes stakes;

    int size() const { return stakes.size(); }
    Clip& position(int index) const { return *positions_[index]; }
    Text& bet_txt(int index) const { return *texts_[index]; }

    void hook(Pointer kind, const std::function<void(int index)>& step) const;

    /// Puts every position back to what its stake calls for, ending any animation.
    void redraw() const;

private:
    void display_coins_fn(int index) const;

    std::vector<Clip*> positions_;
    std::vector<Text*> texts_;
};

}  // namespace quorvel::wheel
