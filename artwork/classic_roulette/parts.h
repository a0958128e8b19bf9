#pragma once

#include "games/common/tables/classic_roulette_stage.h"
#include "platform/clip.h"

namespace quorvel::artwork {

/// The bowl, and in it the turning `wheel` with its `ball` and pocket markers.
void add_classic_wheel(Node& container, const ClassicWheel& wheel);

/// The jewel on the wheel's turret, which flashes while it plays.
Clip& add_turret_jewel(Node& parent, std::string name, double radius);

}  // namespace quorvel::artwork
