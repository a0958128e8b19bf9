#pragma once

#include <optional>

#include "platform/node.h"

namespace quorvel::harness {

/// A whole-numbered stage point, as near the object's middle as can be, at which a press reaches it now.
std::optional<Point> press_point(Node& screen, const Node& object);

/// The stage point in the middle of an object's hit area, or else of what it shows.
Point middle_of(const Node& object);

}  // namespace quorvel::harness
