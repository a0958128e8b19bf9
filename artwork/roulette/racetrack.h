#pragma once

#include "artwork/kit/palette.h"
#include "platform/node.h"

namespace quorvel::artwork {

/// The hidden neighbour panel `NB` in `box`, which should be at least 700 by 170: the numbers in wheel order
/// around the four sections.
void add_neighbour_panel(Node& screen, Rect box, Colour felt);

}  // namespace quorvel::artwork
