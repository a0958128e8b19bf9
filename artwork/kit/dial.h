#pragma once

#include "platform/clip.h"

namespace quorvel::artwork {

inline constexpr double dial_radius = 64;

/// The face of a countdown dial around the origin.
Drawing dial_face();

/// The dial's hand with so many of `span` seconds left. It runs back to twelve o'clock, and is red once
/// betting has closed.
Look dial_hand(int remaining, int span);

}  // namespace quorvel::artwork
