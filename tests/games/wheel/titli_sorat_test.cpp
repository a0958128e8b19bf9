/*
 * Plays Titli Sorat, where a chase runs over twelve pictures after a 60 second clock and stops on
 * the result. One test lets the harness server run two rounds; the others enter with a prepared
 * state and answer "win", "time" or "bet" by hand. Pictures are counted from 0 in messages and
 * from 1 on the screen. The timing tests compare exact moments, so their waits have to add up to
 * the millisecond.
 */
#include <gmock/gmock.h>

#include "tests/harness/json_text.h"
#include "tests/harness/rig.h"

namespace quorvel {
namespace {

using harness::member;
using harness::object_with;
using testing::ElementsAre;
using Kind = HttpOutcome::Kind;

struct TitliSoratTest : testing::Test, harness::Rig {
    void enter_at(int remaining, const std::string& more = "") {
        // The server sends the seconds gone, so 31 remaining becomes 29.
        enter_with("Pellam_Sorat", object_with(R"("status": true, "credit": 100, "play_id": 7, )" +
                                                   member("fortune_time", 60 - remaining),
                                               more));
    }
    void give_result(int picture) {
        network.last("win").answer(
            object_with(R"("status": true, "credit": 100)", member("winNumber", picture)));
    }
    std::string balance() const { return text("titli_balance_txt"); }
};

TEST_F(TitliSoratTest, WholeRoundsEndOnTheServersBalance) {
    enter("Pellam_Sorat");
    click("titli_coin_10");
    click("titli_odd");
    click("titli_bet_ok_btn");
    network.next_result = 6;
    network.draw = [](int count) { return count - 1; };
    wait_until(59s);
    // The odd group covers screen numbers 1, 3, 5 and so on, which are the even places in the
    // list. Six coins of 10 take 60 off 10000.
    EXPECT_EQ(network.last("bet").form["bet_values"], "[10,0,10,0,10,0,10,0,10,0,10,0]");
    EXPECT_EQ(network.last("win").body, "dev=2&game_id=51&phpsessid=&uid=1");
    EXPECT_TRUE(shown("titli_cheergirl"));
    EXPECT_EQ(balance(), "9940.00");

    wait_until(66s);
    // Result 6 is number 7 on the screen, one of the odd ones: 10 x 10 x 2 = 200.
    EXPECT_EQ(text("titli_you_won_txt"), "YOU WON 200");
    EXPECT_EQ(text("titli_bonus_window.txt"), "2x");
    EXPECT_EQ(text("hist_0"), "7");
    EXPECT_EQ(speaker.heard.back(), "titli_snd_rooster");

    wait_until(73s);
    click("titli_bet1");
    wait_until(135s);
    // The second stake was not confirmed with the button, yet it is posted when betting closes:
    // 9940 + 200 - 10 = 10130.
    EXPECT_EQ(network.count("bet"), 2);
    EXPECT_EQ(balance(), "10130.00");
    EXPECT_EQ(network.server_credit(), 10130);
}

TEST_F(TitliSoratTest, EachResultHasTwoChancesToStopTheChase) {
    for (int picture = 0; picture < 12; ++picture) {
        // Each picture comes 250 ms after the one before, so a lap takes 12 x 250 ms = 3 s.
        // Picture 4 can stop the chase 3.8 s after the clock end, or at 6.8 s.
        const Duration first_chance = 2800ms + picture * 250ms;
        for (const bool late : {false, true}) {
            SCOPED_TRACE(std::to_string(picture) + (late ? " late" : ""));
            enter_at(1);
            const Instant stop = stage.now() + 1s + first_chance + (late ? 3s : 0s);
            // A result that arrives at the very moment of the first chance has missed it and waits
            // one more lap.
            if (late) wait(1s + first_chance);
            give_result(picture);
            wait_for([this] { return shown("titli_result_clip"); });
            EXPECT_EQ(stage.now(), stop);
            EXPECT_EQ(look("titli_result_clip"), picture + 1);
            click("close_titli");
        }
    }
}

TEST_F(TitliSoratTest, AChaseWithoutAResultLeavesAfterThreeLaps) {
    enter_at(1);
    wait(1s + 8749ms);
    EXPECT_EQ(screen(), Screen::titli_sorat);
    wait(1ms);
    EXPECT_EQ(screen(), Screen::lobby);
    // Three laps of twelve pictures give 36 sounds, and the 35 gaps of 250 ms between them make
    // the 8750 ms waited for above.
    EXPECT_EQ(speaker.count("snd_titli_anim"), 36);
}

TEST_F(TitliSoratTest, AGroupStakesWhatItCanAndTheRemovalsGiveItBack) {
    // History entries may be numbers or strings and are shown plus one, while null leaves its slot
    // empty.
    enter_at(40, R"("credit": 7, "fortune_history": [0, "11", null, 5])");
    EXPECT_THAT((std::vector{text("hist_0"), text("hist_1"), text("hist_2"), text("hist_3")}),
                ElementsAre("1", "12", "", "6"));
    // Coins of 2 go on pictures 6, 7 and 8 and leave 1 point, too little for picture 9.
    click("titli_lower");
    EXPECT_THAT((std::vector{text("bet_txt8"), text("bet_txt9"), balance()}), ElementsAre("2", "", "1.00"));
    click("titli_cancel_spc", 2);
    right_click("titli_bet6");
    EXPECT_THAT((std::vector{text("bet_txt6"), text("bet_txt7"), text("bet_txt8")}),
                ElementsAre("", "2", ""));
    click("titli_cancel_bet");
    EXPECT_EQ(balance(), "7.00");
    EXPECT_EQ(look("titli_bet_ok_btn"), 1);
}

TEST_F(TitliSoratTest, TheCoinOutlivesAVisitButNotALogoutAndATimeFixNeither) {
    enter_at(31);
    click("titli_coin_50");
    wait(1s);
    network.last("time").answer(R"({"seconds": 33})");
    wait(31s);
    // The answer gives the seconds gone: 33 + 31 = 64, so the next round is 4 seconds old and
    // shows 60 - 4 = 56.
    EXPECT_EQ(text("titli_time_txt"), "56");
    click("titli_exit_btn");

    enter_at(31);
    wait(1s);
    network.last("time").answer(R"({"seconds": 33})");
    click("titli_exit_btn");

    enter_at(1);
    EXPECT_EQ(look("titli_coin_50"), 2);
    // The clock now follows this entry alone: 1 second left, then 1 second into the next round. A
    // correction kept from the visit before would show another time.
    wait(2s);
    EXPECT_EQ(text("titli_time_txt"), "59");
    click("titli_exit_btn");

    enter_with("Pellam_Sorat", "unreadable");
    enter_at(7);
    // The unreadable entry ended the login, and with it the choice of the 50 coin.
    EXPECT_EQ(look("titli_coin_2"), 2);
}

TEST_F(TitliSoratTest, EachFailureLeavesWithoutARefund) {
    const struct {
        const char* operation;
        HttpOutcome outcome;
        Screen then;
    } cases[] = {
        {"bet", {Kind::answer, R"({"status": false, "msg": "Expired"})"}, Screen::login},
        {"bet", {Kind::answer, R"({"status": false})"}, Screen::lobby},
        {"bet", {Kind::network_error}, Screen::lobby},
        {"win", {Kind::answer, R"({"status": false})"}, Screen::lobby},
        {"win", {Kind::answer, R"({"status": true, "credit": 500, "winNumber": 12})"}, Screen::lobby},
        {"win", {Kind::network_error}, Screen::titli_sorat},
        {"win",
         {Kind::answer, R"({"status": true, "credit": 98, "winNumber": 1, "history": ""})"},
         Screen::titli_sorat},
        {"time", {Kind::answer, "?"}, Screen::titli_sorat},
    };
    for (const auto& [operation, outcome, then] : cases) {
        SCOPED_TRACE(operation + outcome.body);
        enter_at(31);
        click("titli_bet0");
        // With 5 seconds left, the bet has been sent and the requests used in the table are
        // waiting for an answer.
        wait(26s);
        network.last(operation).finish(outcome);
        ASSERT_EQ(screen(), then);
        if (then == Screen::lobby) {
            // The lobby shows 100 - 2 = 98. The stake stays spent, and the credit of 500 sent with
            // the impossible picture 12 is ignored.
            EXPECT_EQ(text("balance_txt"), "98");
        }
        restart();
    }
}

}  // namespace
}  // namespace quorvel
