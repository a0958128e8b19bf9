#pragma once

#include "artwork/kit/palette.h"
#include "artwork/kit/svg.h"
#include "platform/node.h"

// The larger pieces of Triple Chance's screen. Each draws what never changes into the backdrop.

namespace quorvel::artwork {

// A kind of cell has the colour of the wheel that brings its first digit.
inline constexpr Colour triples_colour{0xB5246E};
inline constexpr Colour doubles_colour{0x1F62C4};
inline constexpr Colour singles_colour{0x14884A};

/// The singles, both kinds of window with their shortcuts and random picks, and the tabs.
void add_triple_board(Node& screen, Svg& backdrop);

void add_three_wheels(Node& screen, Svg& backdrop, Point centre);
void add_coin_showers(Node& screen, Point origin);
void add_info_popup(Node& screen);

}  // namespace quorvel::artwork
