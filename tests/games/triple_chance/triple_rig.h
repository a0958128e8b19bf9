/*
 * Puts a Triple Chance table under a test's control: entry holds the server's replies, and the
 * test then supplies init answers and link messages by hand. enter_at() gives the init answer
 * first and the clock second, and later calls act on the newest init request and the newest link.
 * The readers at the end go by what the screen shows, not by the game's inner state.
 */
#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "tests/harness/json_text.h"
#include "tests/harness/rig.h"

namespace quorvel {

/// Triple Chance with a server that says only what the test tells it to.
struct TripleRig : testing::Test, harness::Rig {
    void enter_unanswered() {
        if (screen() == Screen::login) log_in();
        network.hold_everything();
        click("Pellam_TripleChance");
        network.links.back().accept();
    }
    void enter_at(int remaining, int credit = 100) {
        enter_unanswered();
        give_init(credit);
        // The message carries the seconds gone, so 11 remaining is sent as 109.
        tell("initial_start", harness::member("time_left", 120 - remaining));
    }
    void give_init(double credit) {
        network.last("init").answer(
            nlohmann::json{{"status", true}, {"play_id", "9876"}, {"credit", credit}}.dump());
    }
    void tell(const std::string& type, const std::string& more = "") {
        // A test passes in `more` what it adds or wants different, such as "last_sing_value": -1.
        // The key "messsage" is spelled this way in the tests' raw messages too.
        network.links.back().tell(harness::object_with(
            R"("last_sing_value": 0, "last_doub_value": 0, "last_trip_value": 0, "historyS": [0, -1], "historyD": [3, -1],
               "historyT": [45, -1], "triple_center_position": 99, "messsage": ")" +
                type + '"',
            more));
    }
    void tell_result(int number, int win = 0) {
        using harness::member;
        // 407 becomes 4, 0 and 7. The range is not checked, so 1000 gives a triple value of 10,
        // which a test uses as an unreadable result.
        tell("angle_no", member("value_triple", number / 100) + ',' +
                             member("value_double", number / 10 % 10) + ',' +
                             member("value_single", number % 10) + ',' + member("winamount", win));
    }

    nlohmann::json last_post() { return nlohmann::json::parse(network.last("index").form.at("test1")); }
    std::string stake_on(const std::string& cell) const {
        return look(cell) == 2 ? text(cell + ".value_txt") : "";
    }
    std::string balance() const { return text("tripple_balance_txt"); }
    std::string total() const { return text("tripple_total_bet_txt"); }
    bool betting_open() const { return look("triple90_clear_btn") == 2; }
};

}  // namespace quorvel
