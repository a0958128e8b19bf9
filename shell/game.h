#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "shell/answer.h"
#include "shell/context.h"

namespace quorvel {

/// How the lobby launches a game.
struct Launch {
    Screen screen;
    std::string_view lobby_button;
    std::string_view game_id{};  ///< for the start request; a game without one is shown at once
    bool sends_phpsessionid = false;
    bool unreadable_start_logs_out = false;
};

/// All that the shell knows of a game. A game keeps here only what must outlive a visit to its screen.
class Game {
public:
    virtual ~Game() = default;

    virtual Launch launch() const = 0;

    /// Decodes the game's own keys of an accepted start answer, changing nothing, and gives the set-up that
    /// places the player in that round. Throws Unreadable.
    virtual SetUp read_start(const Answer& answer) = 0;

    /// The game's share of the global reset.
    virtual void reset() {}
};

using Games = std::vector<std::unique_ptr<Game>>;

}  // namespace quorvel
