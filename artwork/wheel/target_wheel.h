#pragma once

#include "artwork/kit/svg.h"
#include "platform/node.h"

namespace quorvel::artwork {

/// Each number has one colour, on the wheel and on its bet position.
Colour target_colour(int number);

/// What stands still behind Fun Target's wheel: rays of light, and the rim.
void draw_target_stand(Svg& backdrop, Point centre);

/// The wheel with its stars, its centre and the diamond that points at the result.
void add_target_wheel(Node& screen, Point centre);

}  // namespace quorvel::artwork
