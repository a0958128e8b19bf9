#pragma once

#include "shell/game.h"

namespace quorvel {

/// The one list of the client's games.
Games make_games();

}  // namespace quorvel
