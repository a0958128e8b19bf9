#pragma once

#include <string>
#include <string_view>

#include "artwork/kit/svg.h"
#include "platform/node.h"

namespace quorvel::artwork {

inline constexpr Rect top_rail{0, -2, stage_area.width, 68};
inline constexpr Rect bottom_rail{0, 694, stage_area.width, 76};

/// The rail across the top of a game's screen, with the game's name on the left.
void draw_top_rail(Svg& backdrop, std::string_view title, double indent = 28);

/// The names of what stands on the right of that rail.
struct Scoreboard {
    std::string total_bet;
    std::string total_won;
    std::string balance;
    std::string exit;
};

void add_scoreboard(Node& screen, const Scoreboard& names);

}  // namespace quorvel::artwork
