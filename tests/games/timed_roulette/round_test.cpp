/*
 * Follows the timed roulettes through whole rounds and through answers that come late, fail or
 * never come. The seconds left drive everything: betting opens at the opening second, closes and
 * sends the stakes at 10, the result is asked for from 5 on, and the wheel spins at 0. A start
 * answer that arrives in mid-round sets the clock and credit anew, so several tests check which of
 * these steps it then triggers, skips or undoes. A round without a result ends under the network
 * error overlay.
 */
#include "platform/scroll_pane.h"
#include "tests/games/timed_roulette/timed_rig.h"
#include "tests/harness/wheel_label.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using Kind = HttpOutcome::Kind;

struct TimedRound : TimedRig {
    // Waits for betting to close first; otherwise a call made while betting is open would return
    // at once, in the same round.
    void wait_for_next_betting() {
        wait_for([this] { return !betting_open(); });
        wait_for([this] { return betting_open(); });
    }
    // The wheel's name and the ball's suffix are joined to a path, and the suffix is a parameter
    // because the two wheels spell it differently: ".ball" and ".Ball".
    std::string label_under(const std::string& wheel, const char* ball) const {
        return harness::wheel_label_towards(get(wheel + ".wclip"), get(wheel + ball).to_stage().map({}));
    }
};
INSTANTIATE_TEST_SUITE_P(, TimedRound, both_colours, testing::PrintToStringParamName());

TEST_P(TimedRound, WholeRoundsEndOnTheServersBalanceAndFillTheSummary) {
    enter(game.lobby_button);
    wait_for_next_betting();
    click("split_17_20");
    click("coin11");
    click("split_17_20");
    // The split holds 2 points of the coin selected at entry and 5 of coin11. It covers 20 and so
    // pays 7 * 17.5 = 122.5.
    network.next_result = 20;
    wait_for([this] { return shown(game.tip); });
    EXPECT_EQ(text("Total_won_txt"), "You Won 122.50");
    EXPECT_EQ(text("winval_timer_txt"), "20");
    EXPECT_EQ(speaker.heard.back(), "sound_20");
    EXPECT_EQ(get("flying_coins").children().size(), 1);
    // Pressed while the result is still shown, the button stakes nothing: the balance stays at
    // 10000 - 7 + 122.5 = 10115.5.
    click(own("rebet_btn"));
    EXPECT_EQ(balance(), "10115.5");

    wait_for_next_betting();
    EXPECT_TRUE(get("flying_coins").children().empty());
    EXPECT_EQ(text(own("hist_pan.B_0")), "20");
    EXPECT_EQ(text("hand_id"), "1RT62");
    click(own("rebet_btn"));
    click("Bet_Confirm");
    network.next_result = 0;
    wait_for_next_betting();
    // The extra round has no stakes. It leaves the balance at 10115.5 - 7 = 10108.5 and adds no
    // row to the summary, which lists the two rounds of 7 points.
    wait_for_next_betting();
    EXPECT_EQ(balance(), "10108.5");
    EXPECT_EQ(network.server_credit(), 10108.5);

    click(own("Btn_Info"));
    const std::string page = own("history_pannel.");
    const auto& rows = get<ScrollPane>(page + "historyscrlpane").content().children();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1]->get<Text>("hand_id").text, "1RT62");
    EXPECT_THAT((std::vector{text(page + "ttbtTxt"), text(page + "ttwinTxt")}), ElementsAre("14", "122.5"));
}

TEST_P(TimedRound, TheBallStopsInThePocketOfEveryNumberOnBothWheels) {
    // Frames from one second after entry until the result is shown, indexed by the winning number.
    // The check one frame earlier makes each count exact, so a change in the spin's timing shows
    // up here.
    constexpr std::array spin_frames{109, 119, 105, 111, 106, 122, 102, 113, 98,  116, 96, 99,  112,
                                     101, 118, 108, 121, 103, 115, 107, 118, 106, 116, 97, 121, 104,
                                     110, 101, 113, 114, 98,  117, 108, 120, 103, 111, 100};
    for (int number = 0; number < std::ssize(spin_frames); ++number) {
        enter_at(1, harness::member("winNumber", number));
        wait(1s);
        wait_frames(spin_frames[number] - 1);
        EXPECT_FALSE(shown(game.tip)) << number;
        wait_frames(1);
        EXPECT_TRUE(shown(game.tip)) << number;
        EXPECT_EQ(label_under("wheel2", ".ball"), std::to_string(number));
        // The ball of the other wheel is read only now, after three more seconds.
        wait(3s);
        EXPECT_EQ(label_under("wheel", ".Ball"), std::to_string(number));
        restart();
    }
}

// The cases sit on both sides of each boundary: betting is open from the opening second down to
// 11, is closed at 10, and at 5 the result is requested straight away.
TEST_P(TimedRound, TheSecondsLeftAtEntryDecideWhatHappensFirst) {
    const struct {
        int remaining;
        bool betting, waits, polls;
    } cases[] = {{game.opening_second + 1, false, true, false},
                 {game.opening_second, true, false, false},
                 {11, true, false, false},
                 {10, false, false, false},
                 {5, false, false, true}};
    for (const auto& [remaining, betting, waits, polls] : cases) {
        SCOPED_TRACE(remaining);
        enter_at(remaining);
        EXPECT_EQ(betting_open(), betting);
        EXPECT_EQ(shown(own("Msg")) && look(own("Msg")) == 4, waits);
        EXPECT_EQ(shown(own("Msg")) && look(own("Msg")) == 1, betting && game.title == "Green");
        EXPECT_EQ(shown("next_round"), !betting);
        EXPECT_EQ(network.count("win") > 0, polls);
        click("home_btn");
    }
    // These entry answers are rejected and lead back to the login: a history that is null or an
    // empty string, and 37, which is no number of a single-zero wheel.
    for (const char* unreadable : {R"("history": null)", R"("history": "")", R"("winNumber": 37)"}) {
        enter_at(30, unreadable);
        EXPECT_EQ(screen(), Screen::login);
    }
    // An empty string or false counts as no result yet, so entry succeeds and the overlay appears
    // only when the clock runs out.
    for (const char* no_result : {R"("winNumber": "")", R"("winNumber": false)"}) {
        enter_at(1, no_result);
        wait(1s);
        ASSERT_NE(screen(), Screen::login);
        EXPECT_TRUE(shown("roulette_networkerror"));
        restart();
    }
}

// The same failure has different effects by request: a security error shows the overlay on start
// but leaves the game on win, while a network error leaves on bet and shows the overlay on win.
// For start, the status 1 passes as true; for bet, the string "true" does not.
TEST_P(TimedRound, EachFailureLeavesTheGameOrShowsTheOverlay) {
    enum Then { leaves, overlay, goes_on };
    const struct {
        std::string operation;
        HttpOutcome outcome;
        Then then;
    } cases[] = {
        {"start", {Kind::answer, "?"}, overlay},
        {"start", {Kind::answer, R"({"status": false})"}, overlay},
        {"start", {Kind::answer, R"({"status": 1})"}, goes_on},
        {"start", {Kind::answer, round_at(40, R"("history": false)")}, goes_on},
        {"start", {Kind::security_error}, overlay},
        {"bet", {Kind::answer, R"({"status": false, "msg": "Expired"})"}, leaves},
        {"bet", {Kind::answer, R"({"status": "true"})"}, leaves},
        {"bet", {Kind::network_error}, leaves},
        {"win", {Kind::answer, R"({"status": false})"}, leaves},
        {"win", {Kind::answer, R"({"status": true, "credit": 1, "winNumber": 37})"}, leaves},
        {"win", {Kind::network_error}, overlay},
        {"win", {Kind::security_error}, leaves},
    };
    for (const auto& [operation, outcome, then] : cases) {
        SCOPED_TRACE(operation + outcome.body);
        // From 11 seconds, the 10 s wait passes both the sending of the bet at 10 and the request
        // for the result at 5. Start answers are tried from the beginning of a round instead.
        enter_at(operation == "start" ? game.round_length : 11);
        click("red");
        wait(10s);
        network.last(operation).finish(outcome);
        // The lobby is tested first, so leaving the game decides the outcome before the overlay is
        // looked at.
        EXPECT_EQ(screen() == Screen::lobby        ? leaves
                  : shown("roulette_networkerror") ? overlay
                                                   : goes_on,
                  then);
        restart();
    }
}

TEST_P(TimedRound, AClockEndWithoutAResultStopsTheRoundUnderTheOverlay) {
    enter_at(11);
    click("red");
    wait(6s);
    // Each "wait" answer leads to a new request a second later, one for each of the last five
    // seconds. After that the clock has run out and the asking stops.
    for (int ask = 1; ask <= 5; ++ask) {
        network.last("win").answer(R"({"status": "wait"})");
        wait(1s);
    }
    wait(1min);
    EXPECT_EQ(network.count("win"), 5);
    EXPECT_EQ(coin_text("red"), "");
    click(game.rules_button);
    // The stake has left the table but is not refunded: 100 - 2.
    EXPECT_EQ(text("balance_txt"), "98");
}

TEST_P(TimedRound, AHeldResultIsSpunOnceAndOnlyAtTheEndOfItsOwnRound) {
    for (const auto& [remaining, spins] : {std::pair{11, 0}, {1, 1}}) {
        SCOPED_TRACE(remaining);
        speaker.take();
        enter_at(remaining, harness::member("winNumber", 17));
        // Long enough to pass the end of the round entered and that of the next. A result held
        // with 11 s left is not spun at either; one held with 1 s left is spun at the first and
        // not repeated at the second.
        wait(remaining * 1s + game.round_length * 1s + 1s);
        EXPECT_EQ(speaker.count("sound_17"), spins);
        EXPECT_TRUE(shown("roulette_networkerror"));
        restart();
    }
}

TEST_P(TimedRound, AWinAnswerUnderTheOverlayStillBringsItsCredit) {
    enter_at(11);
    click("red");
    // One second past the clock end, so the overlay is already up when the answer with the new
    // credit arrives.
    wait(12s);
    give_result(1, R"("credit": 102, "winAmount": 4, "history": {})");
    click("roulette_networkerror");
    EXPECT_EQ(text("balance_txt"), "102");
}

TEST_P(TimedRound, ALateCreditThatDoesNotCoverTheStakesTakesThemOffTheTable) {
    enter_at(game.round_length);
    wait_for_next_betting();
    click("red", 2);
    // Red holds 4 points and the server reports 3, so the stakes are dropped rather than letting
    // the balance fall to -1. The table stays usable: the 2 points on odd are sent with a balance
    // of 1.
    network.last("start").answer(round_at(20, R"("credit": 3)"));
    EXPECT_THAT((std::vector{coin_text("red"), text("totalBets_text"), balance()}), ElementsAre("", "", "3"));
    EXPECT_FALSE(shown(own("doubleUp_btn")));

    click("odd");
    wait(10s);
    EXPECT_EQ(network.last("bet").form["total_bet"], "2");
    EXPECT_EQ(network.last("bet").form["current_balance"], "1");
}

TEST_P(TimedRound, ALateResyncNeitherMakesPointsNorReopensStakesThatWereSent) {
    for (const bool confirmed : {false, true}) {
        enter_at(game.round_length);
        wait_for_next_betting();
        click("red");
        if (confirmed) click("Bet_Confirm");
        // Sets the clock back to before the opening second; the 3 s wait then crosses it.
        // Unconfirmed stakes stay removable, and taking red back gives 100, not 102. Confirmed
        // ones are already out of the server's credit of 98, so betting stays closed and the right
        // click returns nothing.
        network.last("start").answer(round_at(game.opening_second + 2, confirmed ? R"("credit": 98)" : ""));
        wait(3s);
        right_click("red");
        EXPECT_EQ(betting_open(), !confirmed);
        EXPECT_EQ(balance(), confirmed ? "98" : "100");
        restart();
    }
}

TEST_P(TimedRound, AResyncPastTheClosingSecondSendsTheStakes) {
    enter_at(game.round_length);
    wait_for_next_betting();
    click("red");
    click(game.rules_button);
    EXPECT_TRUE(shown(game.rules));
    // The jump from open betting to 6 skips the closing second itself, so the stakes must go out
    // on this answer, and the open rules page closes.
    network.last("start").answer(round_at(6));
    EXPECT_EQ(network.last("bet").form["current_balance"], "98");
    EXPECT_FALSE(shown(game.rules));
    wait(1s);
    EXPECT_EQ(network.count("win"), 1);
}

TEST_P(TimedRound, AResyncPastTheDrawTakesTheStakesBack) {
    enter_at(game.round_length);
    wait_for_next_betting();
    click("red");
    // At 5 it is too late to send a bet. The stakes go back to the balance, and the result is
    // requested at once.
    network.last("start").answer(round_at(5));
    EXPECT_THAT((std::vector{coin_text("red"), balance()}), ElementsAre("", "100"));
    EXPECT_FALSE(betting_open());
    EXPECT_EQ(network.count("bet"), 0);
    EXPECT_EQ(network.count("win"), 1);
}

TEST_P(TimedRound, AResyncPastTheDrawAsksForTheNewResultAndNeverSpinsTheOldOneAgain) {
    for (const bool answered : {true, false}) {
        enter_at(1);
        give_result(17, R"("winAmount": 70)");
        wait(11s);
        speaker.take();
        // The clock jumps from the new round's start to 4 s before its end. The game must ask for
        // a result again instead of reusing 17 and its win of 70.
        network.last("start").answer(round_at(4));
        // Makes sure that the latest request still awaits its answer before one is given.
        ASSERT_TRUE(network.last("win").on_outcome);
        if (answered) give_result(3);
        wait(9s);
        EXPECT_EQ(speaker.count("sound_17"), 0);
        EXPECT_EQ(text("Total_won_txt"), answered ? "You Won 0.00" : "");
        EXPECT_EQ(shown("roulette_networkerror"), !answered);
        restart();
    }
}

}  // namespace
}  // namespace quorvel
