/*
 * Plays the betting phase of both classic roulettes through presses, holds and clicks, and reads
 * back stakes, totals, balances and the form of the bet sent. Tests enter with a chosen number of
 * seconds left, switch the zoom off where single presses must stake, and then bet. Tests on
 * ClassicBetting run for both games, those on FunRouletteTest for Fun alone.
 */
#include "games/common/tables/bet_table.h"
#include "tests/games/classic_roulette/classic_rig.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

using ClassicBetting = BothRoulettes;
// The last argument names the two runs by what PrintTo writes for the parameter, so they end in
// Fun and European.
INSTANTIATE_TEST_SUITE_P(, ClassicBetting, testing::Values(fun, european), testing::PrintToStringParamName());

// No coin is chosen, so each press stakes 1. The press goes to the spot where the position's own
// origin lies on the stage; if another position took it there, this one would show no stake.
TEST_P(ClassicBetting, APressAtEachPositionsPlaceStakesThatPosition) {
    enter_at(59, R"("credit": 1000)");
    zoom_off();
    const auto& table = names.numbers == 37 ? BetTable::single_zero() : BetTable::with_double_zero();
    for (const BetPosition& position : table.positions()) {
        const Point place = get(spot(position.name)).to_stage().map({});
        stage.pointer_press(place, Button::primary);
        stage.pointer_release(place, Button::primary);
        EXPECT_EQ(stake_on(position.name), "1") << position.name;
    }
}

// With 22 points and coins of 5, four coins fit: 4 x 5 = 20 leaves 2.00, too little for a fifth,
// so the hold stops by itself and the sound count stays at 4.
TEST_P(ClassicBetting, AHoldRepeatsUntilThePointsRunOutAndAnyReleaseEndsIt) {
    enter_at(59, R"("credit": 22)");
    zoom_off();
    choose(5);
    press(spot("pt17"));
    wait(299ms);
    EXPECT_EQ(stake_on("pt17"), "10");
    wait(2s);
    release();
    EXPECT_EQ(stake_on("pt17"), "20");
    EXPECT_EQ(balance(), "2.00");
    EXPECT_EQ(speaker.count("bet_sound"), 4);

    // The right click takes back all 20. The release then comes far from pt17 and must still end
    // the hold, so the total stays at the single new coin of 5.
    right_click(spot("pt17"));
    press(spot("pt17"));
    stage.pointer_release({1, 1}, Button::primary);
    wait(2s);
    EXPECT_EQ(total(), "5");
}

// The credit of 9000 is ample, so only the cap can refuse. 4500 + 1000 would make 5500, and
// nothing is placed rather than a part; of the two coins of 500 that follow, the first reaches
// 5000 and the second is refused.
TEST_P(ClassicBetting, ACoinThatWouldPassTheCapIsRefusedWhole) {
    enter_at(59, R"("credit": 9000)");
    zoom_off();
    choose(500);
    stake("red", 9);
    choose(1000);
    stake("red");
    EXPECT_EQ(stake_on("red"), "4500");
    choose(500);
    stake("red", 2);
    EXPECT_EQ(stake_on("red"), "5000");
    EXPECT_TRUE(playing(own("bet_ok_btn")));

    // After this button a click on a position removes its whole stake instead of adding a coin.
    click(names.remove);
    stake("red");
    EXPECT_EQ(stake_on("red"), "");
    EXPECT_EQ(balance(), "9000.00");
    EXPECT_FALSE(playing(own("bet_ok_btn")));
}

TEST_P(ClassicBetting, ANeighbourBetServesItsPointsInOrderWhileTheBalanceLasts) {
    enter_at(59, R"("credit": 16)");
    click("Btn_neighbour");
    click("NB.nb_zerospiel");
    EXPECT_EQ(stake_on(names.numbers == 37 ? "split_0_3" : "split_0_37"), "1");
    EXPECT_EQ(look("NB.nb3"), 2);

    choose(5);
    // The points left pay for two coins of 5 but not for a third, so pt17 and pt34 are served and
    // pt6 goes without.
    click("NB.nb17");
    EXPECT_THAT((std::vector{stake_on("pt17"), stake_on("pt34"), stake_on("pt6")}),
                ElementsAre("5", "5", ""));
    EXPECT_EQ(look("NB.nb3"), 1);
    // This leaves 10 s on the clock, when betting is closed and the panel must be gone.
    wait(49s);
    EXPECT_FALSE(shown("NB"));
}

TEST_P(ClassicBetting, HoveringLightsTheNumbersCovered) {
    enter_at(59);
    zoom_off();
    hover(spot("red"));
    // Moving on from red must put out its numbers, or they would appear in the list beside the
    // trio's.
    hover(spot("trio_2"));
    std::vector<int> lit;
    for (int number = 0; number < names.numbers; ++number) {
        if (look(spot("pt" + std::to_string(number))) == 2) lit.push_back(number);
    }
    EXPECT_THAT(lit, ElementsAre(0, 2, names.numbers == 37 ? 3 : 37));
}

TEST_P(ClassicBetting, TheBetCarriesTheStakesAndWhatEachNumberWouldPay) {
    enter_at(59);
    zoom_off();
    stake("trio_2");
    choose(5);
    stake("split_0_1");
    stake("red", 2);
    // The second click must not send the bet again; the count below expects one request.
    click(own("bet_ok_btn"), 2);
    wait(55s);
    ASSERT_EQ(network.count("bet"), 1);

    Form form = network.last("bet").form;
    EXPECT_THAT(form["bet_values"], AllOf(StartsWith("[0,1,0,"), EndsWith(",0,10,0]")));
    EXPECT_EQ(form["total_bet"], "16");
    EXPECT_EQ(form["current_balance"], "84");
    EXPECT_EQ(form["game_play"], "7");
    // Each entry is the payout if that number falls. Number 0 has 5 x 18 from the split and 1 x 12
    // from the trio, so 102; number 1 has 90 + 20 from red, so 110. Number 3 gets 12 + 20 = 32
    // only where the trio covers it. Fun's fixed values are these divided by 36: 102 / 36 = 2.83.
    if (names.numbers == 37) {
        EXPECT_THAT(form["roulette_win_values"],
                    AllOf(StartsWith("102,110,12,32,0,20,"), EndsWith(",20,0,20")));
        EXPECT_THAT(network.last("bet").body, EndsWith("&uid=1"));
    } else {
        EXPECT_THAT(form["roulette_win_values"],
                    AllOf(StartsWith("102,110,12,20,0,20,"), EndsWith(",0,20,12")));
        EXPECT_THAT(form["fixed_bet_values"], AllOf(StartsWith(R"(["2.83","3.06","0.33","0.56","0.00",)"),
                                                    EndsWith(R"("0.56","0.33"])")));
        EXPECT_FALSE(form.contains("uid"));
    }
}

TEST_F(FunRouletteTest, WithTheZoomOnTheFirstPressOnlyEnlargesTheTable) {
    enter_at(59);
    stake("pt17");
    wait(500ms);
    EXPECT_EQ(total(), "0");
    EXPECT_FALSE(shown("container"));
    EXPECT_EQ(get("roulette_table").scale, (Scale{0.95, 1.25}));
    EXPECT_EQ(get("roulette_coin_50").position, (Point{535, 195}));

    stake("pt17");
    click("roulWheelZoom");
    wait(500ms);
    EXPECT_TRUE(shown("container"));
    EXPECT_EQ(get("roulette_cancel_bet").position, (Point{1175.5, 406.55}));

    // This click enlarges the table itself, so the next press stakes at once. The total of 2
    // counts the second and third presses, not the first.
    click("roulWheelZoom");
    stake("pt17");
    EXPECT_EQ(total(), "2");
    EXPECT_FALSE(shown("container"));
    wait(49s);
    EXPECT_EQ(get("roulette_table").position, (Point{702.2, 573.45}));
}

// The three calls build on each other and must keep their order. A full 400 ms hold lays three
// coins; the second call gets only one because the hold before it had repeated, and the third,
// after a hold that did not repeat, gets three again.
TEST_F(FunRouletteTest, OnceAHoldHasRepeatedSlidingAcrossAnotherPositionEndsTheNext) {
    const auto press_and_slide = [this](const char* pressed, std::initializer_list<const char*> across) {
        press(spot(pressed));
        for (const char* position : across) hover(spot(position));
        wait(400ms);
        release();
        return stake_on(pressed);
    };
    enter_at(59);
    zoom_off();
    EXPECT_EQ(press_and_slide("pt5", {"split_5_8", "pt8"}), "3");
    EXPECT_EQ(press_and_slide("pt17", {"split_17_20", "pt20"}), "1");
    EXPECT_EQ(press_and_slide("pt26", {"split_26_29"}), "3");
}

TEST_F(FunRouletteTest, CancelAllActsOnlyWhileBettingIsOpen) {
    enter_at(12, R"("credit": 7)");
    zoom_off();
    choose(5);
    stake("odd", 2);
    EXPECT_EQ(info(), "Score Insufficient");
    click("roulette_cancel_bet");
    EXPECT_EQ(balance(), "7.00");

    // The result arrives with 5 s left, and 7 s later the clock end is 2 s past, so cancel and
    // stake are tried while betting is closed.
    wait(7s);
    give_result(4, 0);
    wait(7s);
    click("roulette_cancel_bet");
    stake("odd");
    EXPECT_EQ(total(), "0");
}

}  // namespace
}  // namespace quorvel
