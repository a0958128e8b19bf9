/*
 * Shared fixture of the timed roulette tests: one set of tests runs against two games that differ
 * in names and times. The Colouring parameter holds those differences, and the fixture turns them
 * into element names, start answers and result answers. Tests speak of the seconds left, while the
 * wire carries the seconds gone by.
 */
#pragma once

#include <gmock/gmock.h>

#include "tests/harness/json_text.h"
#include "tests/harness/rig.h"

namespace quorvel {

struct Colouring {
    std::string title, lobby_button, game_id, prefix, cancel_all, tip, rules, rules_button;
    // Both in seconds; the opening second counts down to the round's end, so Green opens betting
    // at 59 left of 80.
    int round_length, opening_second;
};

inline const auto both_colours =
    testing::Values(Colouring{"Green", "greenRoulette_icon", "140", "rltGrn_60_", "rltGrn_60_clearAllBet_btn",
                              "tip", "rules", "gamerules", 80, 59},
                    Colouring{"Blue", "blueRoulette_icon", "141", "rltBlue_40_", "rltBlue_40_clearAll_btn",
                              "rltBlue_40_tip", "rltBlue_40_rules", "rltBlue_40_gamerules", 60, 39});

inline void PrintTo(const Colouring& colouring, std::ostream* out) {
    *out << colouring.title;
}

struct TimedRig : testing::TestWithParam<Colouring>, harness::Rig {
    /// A start answer with `remaining` seconds left and 100 points.
    std::string round_at(int remaining, const std::string& more = "") const {
        // Members in `more` take precedence over the defaults, so a test can pass its own credit
        // or winNumber. With 30 s left of Green's 80, the time sent is 50.
        return harness::object_with(
            R"("status": true, "credit": 100, "game_play": 812, "winNumber": -1, "history": [], )" +
                harness::member("time", game.round_length - remaining),
            more);
    }
    void enter_at(int remaining, const std::string& more = "") {
        enter_with(game.lobby_button, round_at(remaining, more));
    }
    void give_result(int number, const std::string& more = "") {
        // Answers the latest request for a result, so the game must already have asked for one,
        // which it does from 5 s before the end.
        network.last("win").answer(harness::object_with(
            R"("status": true, "credit": 100, )" + harness::member("winNumber", number), more));
    }

    std::string own(const std::string& name) const { return game.prefix + name; }
    std::string balance() const { return text(own("balance_txt")); }
    // Judged by an element that is visible only while stakes can be placed.
    bool betting_open() const { return shown("Btn_neighbour"); }

    const Colouring& game = GetParam();
};

}  // namespace quorvel
