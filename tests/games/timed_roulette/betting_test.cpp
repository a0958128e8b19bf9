/*
 * Drives the betting table of the timed roulettes by clicks and checks stakes, balance, messages
 * and the bet request. Each test runs for both colourings and enters with 30 seconds left, while
 * betting is open. Stakes leave the shown balance as soon as they are placed, and the request
 * carries the balance after them.
 */
#include "tests/games/timed_roulette/timed_rig.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

using TimedBetting = TimedRig;
INSTANTIATE_TEST_SUITE_P(, TimedBetting, both_colours, testing::PrintToStringParamName());

TEST_P(TimedBetting, AConfirmSendsTheStakesOnceEvenIfItIsNotAnswered) {
    enter_at(30);
    // With nothing staked this sends no request, which the count of one below relies on.
    click("Bet_Confirm");
    click("coin12");
    click("pt17");
    click("black", 2);
    click("coin11");
    click("split_17_20");
    click("Bet_Confirm");
    // Runs past the closing second, 10 s before the end, to show that closing does not send
    // confirmed stakes a second time.
    wait(22s);

    std::string stakes;
    for (int place = 1; place <= 156; ++place) {
        // `place` counts from 1, so 20, 83 and 156 are the table indices 19 (pt17), 82
        // (split_17_20) and 155 (black).
        stakes += place == 20 ? "10," : place == 83 ? "5," : place == 156 ? "20" : "0,";
    }
    ASSERT_EQ(network.count("bet"), 1);
    // The win values are listed by number, from 0 to 36. For 17 the sum is 10 * 35 + 5 * 17.5 + 20
    // * 2 = 477.5, and for 20 it is 87.5 + 40 = 127.5.
    EXPECT_EQ(network.last("bet").form, (Form{{"uid", "1"},
                                              {"game_id", game.game_id},
                                              {"dev", "2"},
                                              {"bet_values", '[' + stakes + ']'},
                                              {"roulette_win_values",
                                               "0,0,40,0,40,0,40,0,40,0,40,40,0,40,0,40,0,477.5,0,0,127.5,0,"
                                               "40,0,40,0,40,0,40,40,0,40,0,40,0,40,0"},
                                              {"current_balance", "65"},
                                              {"total_bet", "35"},
                                              {"game_play", "812"}}));
}

TEST_P(TimedBetting, ARefusalSaysWhyAndChangesNothing) {
    enter_at(30, R"("credit": 8500)");
    click("coin16");
    click("red", 2);
    click("coin17");
    click("red", 2);
    EXPECT_EQ(coin_text("red"), "5000");
    EXPECT_EQ(text("Game_Msg.Msg"), "Maximum allowed bet is : 5000");

    click("Game_Msg.Btn_Ok");
    click("odd");
    // After 5000 on red and 3000 on odd only 500 is left. Red is also at its limit, yet the text
    // names the balance.
    click("red");
    EXPECT_EQ(text("info_txt"), "Insufficient Balance");
    EXPECT_TRUE(shown("Game_Msg"));
    EXPECT_EQ(balance(), "500");
}

TEST_P(TimedBetting, DoubleUpSkipsWhatTheBalanceDoesNotCoverAndCancelAllGivesEverythingBack) {
    enter_at(30);
    click("coin13");
    click("pt1");
    click("coin12");
    click("pt2");
    // Of 100 points 40 are left: doubling pt1 would need 50 and is skipped, but pt2 needs only 10
    // and still gets it.
    click(own("doubleUp_btn"));
    EXPECT_THAT((std::vector{coin_text("pt1"), coin_text("pt2"), balance()}), ElementsAre("50", "20", "30"));

    click(game.cancel_all);
    EXPECT_THAT((std::vector{coin_text("pt1"), text("totalBets_text"), balance()}),
                ElementsAre("", "", "100"));
    EXPECT_FALSE(shown(own("doubleUp_btn")));
}

TEST_P(TimedBetting, ANeighbourBetInRemoveModeOnlyTakesBack) {
    enter_at(30);
    click("coin11");
    click("pt17");
    click("Btn_neighbour");
    click(own("remove_btn"));
    EXPECT_EQ(get("arrw").position, (Point{-500, -500}));

    // Only pt17 holds a stake. Its 5 points come back, and the neighbours without stakes get none,
    // or the balance would be below 100.
    click("NB.nb17");
    EXPECT_EQ(balance(), "100");
    EXPECT_EQ(get("arrw").position, get("coin11").position);
}

}  // namespace
}  // namespace quorvel
