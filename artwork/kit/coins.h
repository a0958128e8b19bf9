#pragma once

#include <span>
#include <string>

#include "artwork/kit/svg.h"
#include "platform/clip.h"

namespace quorvel::artwork {

/// Every game gives a coin of one value the same colour.
Colour coin_colour(int value);

/// A coin around the origin, with edge marks and a blank ivory inlay; its shadow needs 4 units around it.
/// `inlay` is the share of the radius that is left for writing on.
void draw_coin(Svg& svg, double radius, Colour colour, double inlay = 0.66);

/// A ring of light for the selected coin.
Drawing coin_halo(double radius);

/// A coin of a rack, with its value on it: look 1 resting, look 2 selected.
Clip& add_coin(Node& parent, std::string name, Point centre, int value, double radius);

/// A row of such coins, each named for its value.
void add_coin_row(Node& parent, const std::string& name_prefix, std::span<const int> values,
                  Point first_centre, double pitch);

}  // namespace quorvel::artwork
