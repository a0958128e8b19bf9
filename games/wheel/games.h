/*
 * Declares the factories that create the two wheel games.
 */
#pragma once

#include <memory>

#include "shell/game.h"

namespace quorvel::wheel {

std::unique_ptr<Game> make_fun_target();
std::unique_ptr<Game> make_titli_sorat();

}  // namespace quorvel::wheel
