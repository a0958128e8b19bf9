#pragma once

#include <string>
#include <vector>

#include "tests/harness/rig.h"

namespace quorvel::harness {

/// What a tool that plays every game needs to know of one.
struct GameGuide {
    struct Position {
        std::string path;
        std::string stake_text;  ///< may be missing or hidden while there is no stake
        double cap;
    };

    std::string title;
    Screen screen;
    std::string game_id;
    std::string lobby_button;
    std::string total_bet_text;
    std::vector<std::string> exits;  ///< the first is the usual one
    std::string take_button;         ///< empty if the server credits wins itself
    std::string result_sound;        ///< what the name of a sound heard at each result begins with
    std::vector<Position> positions;

    /// Takes a waiting win, and tries to put a coin on the first position. True if it did.
    bool try_to_stake(Rig& rig) const;

    /// Whether a result was among the sounds since they were last taken; it takes them.
    bool result_heard(Rig& rig) const;

    /// Waits for a way out if there is none yet.
    void leave(Rig& rig) const;
};

const std::vector<GameGuide>& game_guides();

/// Null for the login screen and the lobby.
const GameGuide* guide_to(Screen screen);

}  // namespace quorvel::harness
