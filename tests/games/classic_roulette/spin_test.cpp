/*
 * Plays classic roulette rounds against scripted server answers and reads the outcome from the
 * stage, the history texts and the speaker. The tests share one path: enter with a chosen number
 * of seconds left, hand over a result, advance time and then look. The spin test runs on both
 * variants of the game, the other two on one variant each.
 */
#include "tests/games/classic_roulette/classic_rig.h"
#include "tests/harness/wheel_label.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

struct ClassicSpin : BothRoulettes {
    // Maps the ball's own origin to stage coordinates and asks the wheel which label lies towards
    // that point.
    std::string pocket_under_ball() const {
        return harness::wheel_label_towards(get("container.wheel"),
                                            get("container.wheel.ball").to_stage().map({}));
    }
};
INSTANTIATE_TEST_SUITE_P(, ClassicSpin, testing::Values(fun, european), testing::PrintToStringParamName());

TEST_P(ClassicSpin, TheBallRunsToThePocketOfEveryNumberAndDropsIntoIt) {
    enter_at(5);
    for (int number = 0; number < names.numbers; ++number) {
        const std::string label = number == 37 ? "00" : std::to_string(number);
        give_result(number, 0, R"("roulette_bot_rotation": 40)");
        wait(5s);
        // Together with the 5 s this stops one frame before betting reopens, so the spin's end is
        // pinned to a single frame: the ball already lies at its pocket while the table is still
        // closed.
        wait_frames(117);
        EXPECT_EQ(pocket_under_ball(), label);
        EXPECT_EQ(get("container.wheel").rotation, 40 - 881);
        EXPECT_FALSE(betting_open());
        wait_frames(1);
        EXPECT_EQ(pocket_under_ball(), label);
        EXPECT_TRUE(betting_open());
        // Brings the next round to the same five seconds that enter_at(5) gave the first, so the
        // waits above fit each number.
        wait_for([&] { return countdown() == 5; });
    }
}

TEST_F(FunRouletteTest, TheSpinEndShowsTheResultAndTheWheelShrinksBack) {
    enter_at(1, R"("roulette_history": [1, 2, 3, 4, 5, 6])");
    // The history mixes forms: 37 is shown as 00 and the string "19" is accepted, while null and
    // the missing fourth entry leave the 3 and 4 of the entry answer standing.
    give_result(37, 36, R"("bonus": 1.5, "history": [37, "19", null])");
    wait(2s);
    EXPECT_EQ(info(), "For Amusement Only . No Cash Value");
    EXPECT_EQ(get("container").scale, (Scale{0.95, 0.6}));
    click("roulWheelZoom");
    EXPECT_EQ(look("roulWheelZoom"), 1);

    wait(4s);
    EXPECT_TRUE(shown("roulette_table.tip_0"));
    EXPECT_EQ(get("roulette_table.tip_0").position, get("roulette_table.pt37").position);
    EXPECT_EQ(text("giftBox.gfTxt"), "1.5x");
    EXPECT_THAT((std::vector{text("hst_0"), text("hst_1"), text("hst_2"), text("hst_3")}),
                ElementsAre("00", "19", "3", "4"));
    EXPECT_EQ(get<Text>("hst_0").style.colour, Colour{0x00CC00});
    EXPECT_EQ(get<Text>("hst_1").style.colour, Colour{0xFF0000});
    wait(2s);
    EXPECT_EQ(get("container").scale, (Scale{0.544, 0.31}));
}

TEST_F(EuropeanRouletteTest, ALossSoundsOnlyWithAStakeOnTheTable) {
    // In the second case the total is 5 but no position carries it; the total alone is enough for
    // the sound.
    for (const char* staked : {R"("roulette_total_bet": 5, "red_value": 5)", R"("roulette_total_bet": 5)"}) {
        SCOPED_TRACE(staked);
        enter_at(1, staked);
        // Empties the record, so that sounds from entering stay out of the exact list below.
        speaker.take();
        give_result(0, 0);
        wait(1s);
        wait_frames(17);
        EXPECT_EQ(info(), "REAL GAME!!!");
        EXPECT_FALSE(shown("container.wheel.ball"));
        wait(55s);
        EXPECT_THAT(speaker.take(), ElementsAre("roul_wheel_start", "(stop all)", "roul_wheel_end",
                                                "lose_sound", "roul_wheel_end"));

        // No stake is left from the round before, so the same result is now silent.
        give_result(0, 0);
        wait(10s);
        EXPECT_EQ(info(), " FOR AMUSEMENT ONLY!");
        EXPECT_EQ(speaker.count("lose_sound"), 0);
        click("NewRoul_exit_btn");
    }
}

}  // namespace
}  // namespace quorvel
