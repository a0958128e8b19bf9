/*
 * Gives the tests of both classic roulettes one vocabulary for entering, staking, reading the
 * screen and answering requests by hand. The games differ mainly in what their objects are called,
 * so ClassicRig builds object names from a Names value, and the fixtures at the end choose which
 * one. The answering helpers act on the latest request of their kind, so that request must already
 * have been sent.
 */
#pragma once

#include <gmock/gmock.h>

#include "tests/harness/json_text.h"
#include "tests/harness/rig.h"

namespace quorvel {

/// What one of the two classic roulettes calls its objects.
struct Names {
    // `table` and `prefix` are put in front of other names by spot() and own(); the remaining
    // object names are complete, as some do not begin with the prefix. An empty `table` also marks
    // the game without a zoom.
    std::string title, lobby_button, table, prefix, balance, remove, countdown;
    // Numbers run from 0 to one below this, with 37 as Fun's double zero. Tests also use it to
    // tell the games apart.
    int numbers;
};

// The values are matched by position, so two strings in the wrong order would still compile.
inline const Names fun{"Fun",
                       "Pellam_FunRoulette",
                       "roulette_table.",
                       "roulette_",
                       "roulette_balance_txt",
                       "roulette_cancel_spc",
                       "roulette_time_txt",
                       38};
inline const Names european{"European",
                            "PellamEuropeanRoulette_icon",
                            "",
                            "NewRoul_",
                            "NewRoulBalance_txt",
                            "Newroulette_cancel_spc",
                            "NewRoul_Timer.txt",
                            37};

// GoogleTest finds this by its name and uses it for the test names too, so a title may hold only
// letters, digits and underscores.
inline void PrintTo(const Names& names, std::ostream* out) {
    *out << names.title;
}

struct ClassicRig : harness::Rig {
    explicit ClassicRig(Names names) : names(std::move(names)) {}

    /// Enters with `remaining` seconds left and 100 points; `more` is further keys of the start answer.
    void enter_at(int remaining, const std::string& more = "") {
        // The start answer carries seconds gone, not seconds left: 59 left is sent as 1, and -9 as
        // 69, which is past the end. Tests repeat keys such as credit in `more` and rely on the
        // later value counting.
        enter_with(
            names.lobby_button,
            harness::object_with(R"("status": true, "credit": 100, "game_play": 7, "win_position": 0, )" +
                                     harness::member("roulette_time", 60 - remaining),
                                 more));
    }

    /// Makes the very first press on Fun Roulette's table place a coin.
    void zoom_off() {
        if (names.table.empty()) return;
        click("roulWheelZoom");
        // Cancelling returns stakes already on the table, so call this before staking.
        click(own("cancel_bet"));
    }

    std::string own(const std::string& name) const { return names.prefix + name; }
    std::string spot(const std::string& name) const { return names.table + name; }
    void choose(int coin) { click(own("coin_" + std::to_string(coin))); }
    void stake(const std::string& position, int times = 1) { click(spot(position), times); }

    std::string stake_on(const std::string& position) const { return coin_text(spot(position)); }
    std::string balance() const { return text(names.balance); }
    std::string total() const { return text(own("total_bet_txt")); }
    std::string won() const { return text(own("total_won_txt")); }
    std::string info() const { return text(own("info_txt")); }
    int countdown() const {
        const std::string shown = text(names.countdown);
        // Reads the number after the last space. Without a space rfind gives npos, and npos + 1 is
        // 0, so the whole text is read.
        return std::stoi(shown.substr(shown.rfind(' ') + 1));
    }
    bool betting_open() const { return shown("Btn_neighbour"); }

    void accept_bet() { network.last("bet").answer(R"({"status": true})"); }
    void give_result(int number, int win, const std::string& more = "") {
        network.last("win").answer(harness::object_with(R"("status": true, )" +
                                                            harness::member("winNumber", number) + ", " +
                                                            harness::member("winAmount", win),
                                                        more));
    }
    void give_take(int balance) {
        // Round 9 differs from the 7 given on entering, so a later bet shows whether the game took
        // over the number.
        network.last("take").answer(R"({"status": true, "game_play": 9, "winNumber": 5, "balance": )" +
                                    std::to_string(balance) + "}");
    }

    const Names names;
};

// GoogleTest sets the parameter before it builds the fixture, so GetParam() can be used in the
// constructor.
struct BothRoulettes : testing::TestWithParam<Names>, ClassicRig {
    BothRoulettes() : ClassicRig(GetParam()) {}
};

struct FunRouletteTest : testing::Test, ClassicRig {
    FunRouletteTest() : ClassicRig(fun) {}
};

struct EuropeanRouletteTest : testing::Test, ClassicRig {
    EuropeanRouletteTest() : ClassicRig(european) {}
};

}  // namespace quorvel
