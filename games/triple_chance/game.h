/*
 * Hands the game out as a Game, without exposing its class.
 */
#pragma once

#include <memory>

#include "shell/game.h"

namespace quorvel::triple_chance {

std::unique_ptr<Game> make_triple_chance();

}  // namespace quorvel::triple_chance
