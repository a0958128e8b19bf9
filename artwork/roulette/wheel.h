#pragma once

#include <span>

#include "platform/drawing.h"

// A roulette wheel around the origin, sized by its pocket ring: the radius at which a ball lies at rest.

namespace quorvel::artwork {

// In pocket rings.
inline constexpr double wheel_face_radius = 1.43;
inline constexpr double wheel_rim_radius = 1.8;

/// The part that stands still: the wooden rim and the ball track.
Drawing wheel_bowl(double pocket_ring);

/// The part that turns, with the middle of the first pocket at `zero_angle` and the others clockwise from it.
Drawing wheel_face(double pocket_ring, std::span<const int> pockets, double zero_angle);

Drawing wheel_ball(double pocket_ring);

}  // namespace quorvel::artwork
