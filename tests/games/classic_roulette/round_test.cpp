/*
 * Follows whole rounds of both classic roulettes: entry, the sending of the bet, the poll for the
 * result, the spin, the take and the step into the next round. Tests that begin with enter() play
 * on against the harness's server and can compare its credit; those with enter_at() answer
 * requests by hand to place each answer at a chosen second. Many of them check that late, odd or
 * failed answers leave the money, the countdown and the round number right.
 */
#include "tests/games/classic_roulette/classic_rig.h"

namespace quorvel {
namespace {

using Kind = HttpOutcome::Kind;

struct ClassicRound : BothRoulettes {
    void enter_and_stake_ten(int remaining) {
        enter_at(remaining);
        zoom_off();
        choose(10);
        stake("red");
    }
    void leave() {
        // A failed answer may already have closed the game, and then there is no exit button to
        // click.
        if (screen() != Screen::lobby) click(own("exit_btn"));
    }
};
INSTANTIATE_TEST_SUITE_P(, ClassicRound, testing::Values(fun, european), testing::PrintToStringParamName());

// From 10000, two stakes of 10 leave 9980, and the 360 won on 17 makes 10340. The rebet of 20
// loses on 2, and the next 20 wins 20 back on red 1, so the end is 10320.
TEST_P(ClassicRound, AWinATakeALossARebetAndALateResultEndOnTheServersBalance) {
    enter(names.lobby_button);
    zoom_off();
    choose(10);
    stake("pt17");
    stake("red");
    network.next_result = 17;
    wait_until(65s);
    EXPECT_EQ(won(), "360");
    EXPECT_EQ(info(), "Congratulation!!! you Win.");
    EXPECT_FALSE(betting_open());

    click(own("take_btn"));
    // The count-up is half done here: 180 of the 360 has moved from the win to the balance.
    wait(250ms);
    EXPECT_EQ(balance(), "10160.00");
    EXPECT_EQ(won(), "180.00");
    wait(1s);
    EXPECT_EQ(balance(), "10340.00");

    click(own("previous_btn"));
    click(own("bet_ok_btn"));
    network.next_result = 2;
    wait_until(125s);
    EXPECT_EQ(info(), "Game Over Press Prev Bet Button Or Make bet.");
    EXPECT_EQ(stake_on("pt17"), "");

    // The bet is not confirmed this time; stakes still on the table when betting closes are sent
    // without a click.
    click(own("previous_btn"));
    network.next_result = 1;
    // Holding the answer carries the round past its end at 180 s, and the countdown has to stand
    // at 0 until the result is let through.
    network.hold("win");
    wait_until(183s);
    EXPECT_EQ(countdown(), 0);
    network.forward(network.last("win"));
    wait(5s);
    click(own("take_btn"));
    wait(1s);
    EXPECT_EQ(balance(), "10320.00");
    EXPECT_EQ(network.server_credit(), 10320);
}

TEST_P(ClassicRound, TheStartAnswerChoosesWhereTheRoundIsTakenUp) {
    // Betting is open at 11 s left and closed at 10, and the poll runs at 5 s or after the end. An
    // untaken win arms the take button and stops the poll. Coins show only with a total bet or an
    // untaken win; a red_value alone is ignored.
    const struct {
        int remaining;
        const char* more;
        bool betting, polls, take_armed;
        const char* on_red;
    } cases[] = {
        {11, "", true, false, false, ""},
        {10, "", false, false, false, ""},
        {5, "", false, true, false, ""},
        {-9, "", false, true, false, ""},
        {40, R"("roulette_total_bet": "30", "red_value": "30")", false, false, false, "30"},
        {40, R"("red_value": 30)", true, false, false, ""},
        {5, R"("roulette_won_amount": 60)", false, false, true, ""},
        {40, R"("roulette_won_amount": 60, "red_value": 30)", false, false, true, "30"},
        {40, R"("roulette_history": "", "win_position": 38)", true, false, false, ""},
        {40, R"("roulette_history": {}, "win_position": [])", true, false, false, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(std::to_string(expected.remaining) + expected.more);
        // One rig serves all cases and its request count keeps growing, so only the increase
        // counts.
        const int polls_before = network.count("win");
        enter_at(expected.remaining, expected.more);
        EXPECT_EQ(betting_open(), expected.betting);
        EXPECT_EQ(network.count("win") > polls_before, expected.polls);
        EXPECT_EQ(playing(own("take_btn")), expected.take_armed);
        EXPECT_EQ(stake_on("red"), expected.on_red);
        leave();
        // The 30 shown on red was staked before this visit, so leaving must not add it to the
        // balance.
        EXPECT_EQ(text("balance_txt"), "100");
    }
}

// Entering with 11 s left and waiting 1 s reaches the moment when the stakes are sent. Each bad
// answer closes the game with the 10 given back; the number 1 does not pass for a true status.
TEST_P(ClassicRound, ABetThatIsNotAcceptedIsGivenBackAndNeverSentAgain) {
    const HttpOutcome cases[] = {{Kind::answer, R"({"status": false, "msg": "Late"})"},
                                 {Kind::answer, R"({"status": 1})"},
                                 {Kind::answer, "oops"},
                                 {Kind::network_error},
                                 {Kind::security_error}};
    for (const auto& outcome : cases) {
        enter_and_stake_ten(11);
        wait(1s);
        network.last("bet").finish(outcome);
        EXPECT_EQ(text("balance_txt"), "100");
    }
    // One request per case shows that even a network error brings no second try, which could stake
    // the points twice.
    EXPECT_EQ(network.count("bet"), std::ssize(cases));

    enter_and_stake_ten(11);
    wait(1s);
    // This message leads to the login screen instead of the lobby.
    network.last("bet").answer(R"({"status": false, "msg": "Expired"})");
    EXPECT_EQ(screen(), Screen::login);
}

TEST_P(ClassicRound, LeavingGivesBackOnlyUnsentStakesAndAnOldAnswerActsOnNoLaterVisit) {
    enter_and_stake_ten(40);
    click(own("bet_ok_btn"));
    leave();
    EXPECT_EQ(text("balance_txt"), "90");
    EXPECT_EQ(speaker.heard.back(), "exit_sound");

    enter_and_stake_ten(40);
    // The latest bet request is still the one from the first visit. If its answer touched this
    // visit, the new stake would count as sent and leaving would show 90.
    accept_bet();
    leave();
    EXPECT_EQ(text("balance_txt"), "100");
}

TEST_P(ClassicRound, StakesWhoseAnswerIsStillOutAtTheSpinEndWerePlayed) {
    enter_and_stake_ten(11);
    wait(6s);
    give_result(2, 0);
    wait(10s);
    EXPECT_EQ(stake_on("red"), "");

    // The late answer belongs to the red stake, which has been played. Black is unsent and must
    // come back: 100 - 10 - 10 + 10 = 90.
    stake("black");
    accept_bet();
    leave();
    EXPECT_EQ(text("balance_txt"), "90");
}

// The acceptance comes 5 s after the clock end, when the line already tells of the lost round and
// must not be overwritten.
TEST_P(ClassicRound, ABetAcceptedAfterItsSpinWritesNothing) {
    enter_and_stake_ten(11);
    wait(6s);
    give_result(2, 0);
    wait(10s);
    accept_bet();
    EXPECT_EQ(info(), "Game Over Press Prev Bet Button Or Make bet.");
}

TEST_P(ClassicRound, TheBetAfterARoundWithoutAResultNamesTheRunningRound) {
    enter(names.lobby_button);
    zoom_off();
    network.hold("win");
    wait_until(70s);
    network.stop_holding();
    // At 130 s the third round of 60 s is running, so the bet must name 3 although the first
    // result was held beyond its own round. A credit of 9999 shows that the server took the stake
    // of 1.
    wait_until(130s);
    stake("red");
    click(own("bet_ok_btn"));
    wait(1s);
    EXPECT_EQ(network.last("bet").form["game_play"], "3");
    EXPECT_EQ(network.server_credit(), 9999);
}

TEST_P(ClassicRound, TheBetAfterATakeAnsweredAcrossAClockEndNamesTheRunningRound) {
    enter(names.lobby_button);
    zoom_off();
    choose(10);
    stake("pt17");
    network.next_result = 17;
    wait_until(100s);
    ASSERT_EQ(won(), "360");
    // One second before the second round ends, the slower network makes the take's answer cross
    // the clock end. The bet that follows belongs to round 3, and the credit is 10000 - 10 + 360 -
    // 1 = 10349.
    wait_for([this] { return countdown() == 1; });
    network.latency = 700ms;
    click(own("take_btn"));
    wait(1500ms);
    network.latency = 20ms;
    ASSERT_TRUE(betting_open());

    choose(1);
    stake("red");
    click(own("bet_ok_btn"));
    wait(1s);
    EXPECT_EQ(network.last("bet").form["game_play"], "3");
    EXPECT_EQ(info(), "Your Bet has been Accepted");
    EXPECT_EQ(network.server_credit(), 10349);
}

// Entered in round 7 by the player's count, 5 s before its end. Allowing for clocks that stand up to 5 s
// apart, the server may name round 7 or 8 for a take sent with a second left and answered after the end, or
// for one sent and answered 4 s into round 8. Any other number means that the two counts differ, and the
// server's then stands for the round in which the take went out.
TEST_P(ClassicRound, OnlyATakeNumberThatTheTimingCannotExplainMovesTheCountOfRounds) {
    // Take the answer 20: sent at 4 s it stands for the round before the clock end, so the bet
    // after that end names 21; sent at 9 s it stands for the running round, so the bet names 20.
    const struct {
        Duration sent, answered;  // after entering
        const char* game_play;
        const char* next_bet;
    } cases[] = {{4s, 6s, "7", "8"}, {4s, 6s, "8", "8"}, {4s, 6s, "20", "21"}, {4s, 6s, "6", "7"},
                 {9s, 9s, "7", "8"}, {9s, 9s, "8", "8"}, {9s, 9s, "20", "20"}, {9s, 9s, "6", "6"}};
    for (const auto& [sent, answered, game_play, next_bet] : cases) {
        SCOPED_TRACE(std::to_string(sent / 1s) + " s, " + game_play);
        enter_at(5, R"("roulette_won_amount": 60)");
        wait(sent);
        click(own("take_btn"));
        wait(answered - sent);
        network.last("take").answer(std::string(R"({"status": true, "balance": 160, "game_play": )") +
                                    game_play + "}");
        zoom_off();
        choose(10);
        stake("red");
        click(own("bet_ok_btn"));
        EXPECT_EQ(network.last("bet").form["game_play"], next_bet);
        leave();
    }
}

TEST_P(ClassicRound, TheTimeAnswerCorrectsTheNextRound) {
    // No round has length 0, so it can mark the cases in which the clocks are too far apart and
    // the game closes.
    constexpr int leaves = 0;
    // `seconds` counts seconds gone. The lengths fit a comparison with the moment midway between
    // the ask, at 30 s gone, and the answer. Answered with 27 left, 33 are gone and the middle is
    // 31.5; 31.5 - 27 = 4.5 rounds to 5, so the next round lasts 65 s. A difference of 8 is still
    // corrected, 9 closes the game, and text is ignored.
    const struct {
        int remaining_at_answer;
        const char* seconds;
        int next_length;
    } cases[] = {{30, "30", 60},     {29, "28", 63},     {27, "27", 65},
                 {30, "22", 68},     {30, "38", 52},     {30, "30.4", 60},
                 {30, "21", leaves}, {28, "40", leaves}, {30, "\"soon\"", 60}};
    for (const auto& [remaining, seconds, next_length] : cases) {
        SCOPED_TRACE(seconds);
        enter_at(31);
        wait((31 - remaining) * 1s);
        network.last("time").answer(std::string(R"({"seconds": )") + seconds + "}");
        if (next_length == leaves) {
            EXPECT_EQ(screen(), Screen::lobby);
            continue;
        }
        // The result is given at 5 s left, and 6 s later the new round is one second old, hence
        // the length minus 1 below.
        wait((remaining - 5) * 1s);
        give_result(0, 0);
        wait(6s);
        EXPECT_EQ(countdown(), next_length - 1);
        leave();
    }
}

TEST_P(ClassicRound, ATimeFixEndsWithItsVisit) {
    enter_at(31);
    wait(1s);
    // 22 instead of 30 would stretch the next round to 68 s. The second visit must not inherit
    // that: one second into its new round the countdown shows 59, not 67.
    network.last("time").answer(R"({"seconds": 22})");
    leave();

    enter_at(1);
    give_result(0, 0);
    wait(2s);
    EXPECT_EQ(countdown(), 59);
}

// Every turn makes four failed asks and one answered "wait", so eight turns make 40, and the ask
// now open is the 41st. The "wait" starts the error count afresh; otherwise the second turn would
// already close the game.
TEST_P(ClassicRound, TheWinPollWaitsWithoutLimitButFailsOnTheFifthErrorInARow) {
    enter_at(5);
    for (int ask = 0; ask < 8; ++ask) {
        for (int error = 0; error < 4; ++error) network.last("win").fail();
        network.last("win").answer(R"({"status": "wait"})");
        wait(1s);
    }
    EXPECT_EQ(network.count("win"), 41);
    for (int error = 0; error < 5; ++error) network.last("win").fail(Kind::security_error);
    EXPECT_EQ(screen(), Screen::lobby);
}

TEST_P(ClassicRound, AWinAnswerThatCannotBeUsedClosesTheGame) {
    // The number 38 lies outside both wheels, whose highest numbers are 36 and 37.
    for (const char* answer :
         {"", R"({"status": false, "msg": "Fail"})", R"({"status": true, "winNumber": 38})",
          R"({"status": true, "winNumber": 3, "winAmount": "much"})"}) {
        enter_at(5);
        network.last("win").answer(answer);
        EXPECT_EQ(screen(), Screen::lobby) << answer;
    }
    // The text "true" in place of the boolean is where the games part: European stays open, while
    // Fun closes.
    enter_at(5);
    network.last("win").answer(R"({"status": "true"})");
    EXPECT_EQ(screen(), names.numbers == 37 ? Screen::european_roulette : Screen::lobby);
}

// After 57 s only 4 s of the following round are left, too few for a spin before the clock end.
// The wheel must still be at rest 1 s before the end and be done 5 s after it.
TEST_P(ClassicRound, AResultInTheLastSecondsOfARotationWaitIsHeldForTheClockEnd) {
    enter_at(1);
    wait(57s);
    give_result(8, 0);
    wait(3s);
    EXPECT_EQ(speaker.count("roul_wheel_start"), 0);
    wait(6s);
    EXPECT_TRUE(betting_open());
}

TEST_P(ClassicRound, ThePollWaitsForTheEndOfALateSpinAndOfItsTake) {
    for (const int win : {0, 36}) {
        SCOPED_TRACE(win);
        enter_at(1);
        // Now 7 s are left, and the result spins at once. The usual poll second at 5 s falls into
        // that spin, so no ask may go out until the spin is over and, after a win, the take is
        // answered too.
        wait(54s);
        const int polls = network.count("win");
        give_result(8, win);
        wait(3s);
        EXPECT_EQ(network.count("win"), polls);
        wait(1s);
        EXPECT_EQ(won(), std::to_string(win));
        if (win > 0) {
            EXPECT_EQ(network.count("win"), polls);
            click(own("take_btn"));
            give_take(136);
        }
        ASSERT_EQ(network.count("win"), polls + 1);
        give_result(9, 0);
        wait(8s);
        EXPECT_TRUE(betting_open());
        leave();
    }
}

TEST_P(ClassicRound, ASecondResultInMidSpinChangesNothing) {
    enter_at(1);
    // The reference is used after further asks have gone out, so the network must keep its
    // requests in place.
    harness::Request& first_ask = network.last("win");
    wait(57s);
    give_result(8, 36, R"("roulette_bot_rotation": 40)");
    wait(5s);
    // This answers the ask from the round before, 1 s into the spin. The win of 36 and the
    // rotation built on 40, not 200, show that the first result stands.
    first_ask.answer(R"({"status": true, "winNumber": 9, "roulette_bot_rotation": 200})");
    wait(4s);
    EXPECT_EQ(won(), "36");
    EXPECT_EQ(get("container.wheel").rotation, 40 - 881);
}

TEST_P(ClassicRound, AWinAndItsTakeNeedNeitherAHistoryNorALastResult) {
    enter_at(1, R"("win_position": null)");
    EXPECT_FALSE(shown("container.wheel.ball"));
    give_result(8, 36, R"("history": false)");
    wait(6s);
    click(own("take_btn"));
    // Without a usable number in the take's answer the ball has to stay where the spin left it, on
    // 8.
    network.last("take").answer(R"({"status": true, "balance": 136, "winNumber": null, "history": ""})");
    ASSERT_NE(screen(), Screen::lobby);
    EXPECT_TRUE(betting_open());
    EXPECT_EQ(get("container.wheel.ball").position, get("container.wheel.mark8").position);
}

TEST_P(ClassicRound, StakesShownWithAnUntakenWinAreNeitherSentNorRepeatedWhenTheirTotalIsZero) {
    enter_at(11, R"("roulette_won_amount": 60, "red_value": 30)");
    // These 20 s pass both the moment of sending and the clock end, yet the 30 on red must cause
    // no bet, as the start answer gave no total for it.
    wait(20s);
    click(own("take_btn"));
    give_take(160);
    click(own("previous_btn"));
    EXPECT_EQ(network.count("bet"), 0);
    EXPECT_EQ(stake_on("red"), "");
}

TEST_P(ClassicRound, ATakeAnsweredJustAfterAClockEndOpensBetting) {
    enter_at(2, R"("roulette_won_amount": 60)");
    click(own("take_btn"));
    // The answer arrives half a second into the new round. The poll for the ended round is no
    // longer due, so betting opens without one.
    wait(2500ms);
    give_take(160);
    EXPECT_TRUE(betting_open());
    EXPECT_EQ(network.count("win"), 0);
}

TEST_P(ClassicRound, ARefusedTakeShowsTheRealFiguresAndCanBeTriedAgain) {
    enter_at(40, R"("roulette_won_amount": 60)");
    // The second click falls while the first take is still out and must not send another.
    click(own("take_btn"), 2);
    wait(200ms);
    network.last("take").answer(R"({"status": false})");
    wait(1s);
    EXPECT_EQ(balance(), "100.00");
    EXPECT_EQ(won(), "60");
    EXPECT_TRUE(playing(own("take_btn")));

    click(own("take_btn"));
    for (int error = 0; error < 3; ++error) network.last("take").fail();
    // The double click made one request, and the new click made three, two of them repeats after
    // an error. The third failure closes the game with the balance still without the win.
    EXPECT_EQ(network.count("take"), 4);
    EXPECT_EQ(text("balance_txt"), "100");
}

TEST_P(ClassicRound, ACoinPlacedDuringTheCountUpShowsInTheBalance) {
    enter_at(40, R"("roulette_won_amount": 60)");
    zoom_off();
    click(own("take_btn"));
    give_take(160);
    // The coin of 1 goes down while the balance is still climbing to 160, so the count has to end
    // on 159 and not write over the stake.
    stake("red");
    wait(1s);
    EXPECT_EQ(balance(), "159.00");
    EXPECT_EQ(won(), "0");
}

// The answered ask went out on entering, or a second after a "wait" that came some time after it.
TEST_F(EuropeanRouletteTest, TheWinAnswersTimeReplacesTheTimeFix) {
    // An empty wait means that the result answers the ask sent on entering.
    constexpr std::optional<Duration> no_wait;
    // For an ask at 5 s left, a time of 56 keeps the next round at 60 s. Above that it loses one
    // second for every two: 58 gives 59 and 70 gives 53. Below, 51 gives 62, while 50 changes
    // nothing.
    const struct {
        int entered;
        std::optional<Duration> wait_after;
        int time, next_length;
    } cases[] = {{5, no_wait, 50, 60}, {5, no_wait, 51, 62}, {5, no_wait, 56, 60}, {5, no_wait, 58, 59},
                 {5, no_wait, 70, 53}, {2, no_wait, 58, 60}, {2, no_wait, 60, 59}, {5, 0s, 57, 60},
                 {5, 0s, 59, 59},      {5, 500ms, 58, 60}};
    for (const auto& [entered, wait_after, time, next_length] : cases) {
        SCOPED_TRACE(std::to_string(entered) + " s left" +
                     (wait_after ? ", a wait after " + std::to_string(*wait_after / 1ms) + " ms" : "") +
                     ", time " + std::to_string(time));
        enter_at(entered);
        // Taken before the waits, which differ from case to case, so that the countdown is read
        // exactly 1 s into the next round.
        const Instant clock_end = stage.now() + entered * 1s;
        if (wait_after) {
            wait(*wait_after);
            network.last("win").answer(R"({"status": "wait"})");
            wait(1s);
        }
        give_result(0, 0, R"("time": )" + std::to_string(time));
        wait_until(clock_end + 1s);
        EXPECT_EQ(countdown(), next_length - 1);
        click("NewRoul_exit_btn");
    }
    enter_at(5);
    give_result(0, 0, R"("time": 175)");
    EXPECT_EQ(screen(), Screen::lobby);
}

// A take answered in the last seconds of a round starts a late poll. Were its answer's time read as if asked
// at the poll second, each would shorten the next round, until the countdown ran seconds ahead of the
// server's and a bet made straight after a take went to a round that the server had not begun.
TEST_F(EuropeanRouletteTest, LateTakesKeepTheCountdownInStepWithTheServer) {
    enter(names.lobby_button);
    network.next_result = 17;
    // Waiting 4 s from the moment the countdown shows 4 would end at the clock end, and the
    // argument shifts the click from there: -400ms clicks with 0.4 s left, 1s clicks in the new
    // round.
    const auto win_and_take = [this](Duration from_the_end) {
        wait_for([this] { return betting_open(); });
        stake("pt17");
        wait_for([this] { return playing(own("take_btn")); });
        wait_for([this] { return countdown() == 4; });
        wait(4s + from_the_end);
        click(own("take_btn"));
    };
    for (const Duration before_the_end : {2000ms, 400ms, 1000ms, 100ms}) win_and_take(-before_the_end);
    win_and_take(1s);

    wait_for([this] { return betting_open(); });
    stake("red");
    // Read after staking, so it already lacks the stake. The server's credit matches only if it
    // accepted the bet.
    const double balance = game_balance();
    click(own("bet_ok_btn"));
    wait(1s);
    ASSERT_EQ(screen(), Screen::european_roulette);
    EXPECT_EQ(info(), "Your Bet has been Accepted");
    EXPECT_EQ(network.server_credit(), balance);
}

// The first Enter only lays the old stake again and the second sends it. The form shows 160 - 30 =
// 130 and round 9, both drawn from the take's answer.
TEST_F(EuropeanRouletteTest, SpaceTakesAndEnterRebetsAndThenSends) {
    enter_at(40, R"("roulette_won_amount": 60, "roulette_total_bet": 30, "red_value": 30)");
    click("NewRoul_previous_btn");
    hit_key(key::space);
    give_take(160);
    hit_key(key::enter);
    EXPECT_EQ(stake_on("red"), "30");
    EXPECT_EQ(network.count("bet"), 0);
    hit_key(key::enter);
    EXPECT_EQ(network.last("bet").form["game_play"], "9");
    EXPECT_EQ(network.last("bet").form["current_balance"], "130");
}

}  // namespace
}  // namespace quorvel
