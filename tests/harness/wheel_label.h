#pragma once

#include <string>

#include "platform/node.h"

namespace quorvel::harness {

/// What a wheel's picture has written in the direction of a stage point, as the wheel now stands. It reads
/// the picture itself, in which each label is a text in a group of its own.
std::string wheel_label_towards(const Node& face, Point on_stage);

}  // namespace quorvel::harness
