/*
 * Offers the shell its two timed roulettes, seen as plain Game objects.
 */
#pragma once

#include <memory>

#include "shell/game.h"

namespace quorvel::timed_roulette {

std::unique_ptr<Game> make_green_roulette();
std::unique_ptr<Game> make_blue_roulette();

}  // namespace quorvel::timed_roulette
