#pragma once

#include <optional>

#include "platform/node.h"

namespace quorvel::harness {

/// A whole-numbered stage point, as near the object's middle as can be, at which a press reaches it now.
std::optional<Point> press_point(Node& screen, const Node& object);

/// The middle of an object's hit area on the stage, or its origin if it has none.
Point middle_of(const Node& object);

}  // namespace quorvel::harness
