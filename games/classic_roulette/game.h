/*
 * Makes each of the two classic roulettes for the shell.
 */
#pragma once

#include <memory>

#include "shell/game.h"

namespace quorvel::classic_roulette {

std::unique_ptr<Game> make_fun_roulette();
std::unique_ptr<Game> make_european_roulette();

}  // namespace quorvel::classic_roulette
