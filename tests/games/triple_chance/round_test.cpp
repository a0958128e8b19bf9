/*
 * Plays Triple Chance rounds and checks stakes, credit, wheels and link. The tests that enter
 * through TripleRig hold the server's replies, so the order of clicks, messages and waits against
 * the 120 second clock decides what they prove; the whole-round test lets the harness server
 * answer by itself. Stakes are posted shortly before the clock ends, and in the scripted rounds a
 * win reaches the balance only with the credit of a later init answer.
 */
#include "tests/games/triple_chance/triple_rig.h"
#include "tests/harness/wheel_label.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

struct TripleRound : TripleRig {
    /// Stakes 2 on the single 7, and plays on to the clock end with a winning result held.
    void play_to_the_clock_end() {
        // The stake goes on with 11 seconds left. Six seconds later it has been posted, so the
        // result belongs to it, and 5 more seconds bring the clock to 0.
        enter_at(11);
        click("single_7");
        wait(6s);
        tell_result(407, 18);
        wait(5s);
    }
    std::string digits_at_pointer() const {
        std::string digits;
        // The wheels are read as hundreds, tens and ones, so 12 comes back as "012".
        for (const char* wheel : {"tripple_wheel1", "tripple_wheel2", "tripple_wheel3"}) {
            digits += harness::wheel_label_towards(get(wheel), get("blue_top").position);
        }
        return digits;
    }
};

TEST_F(TripleRound, WholeRoundsEndOnTheServersBalanceWhicheverIsHeardFirst) {
    log_in();
    for (const bool init_late : {false, true}) {
        if (init_late) network.hold("init");
        const double before = network.server_credit();
        enter("Pellam_TripleChance");
        wait(1s);
        // Betting needs the init answer, so the table stays closed while that is held.
        EXPECT_EQ(betting_open(), !init_late);
        network.stop_holding();
        if (init_late) network.forward(network.last("init"));
        wait(1s);

        click("single_7");
        click("double_window.point_7");
        network.next_result = 407;
        // The 2 on single 7 pays 2 x 9 = 18 and the 2 on double 07 pays 2 x 90 = 180.
        wait_for([this] { return text("tripple_total_win_txt") == "Win : 198"; });
        EXPECT_THAT(
            (std::vector{look("single_7"), look("double_window.point_7"), look("tripple_window_4.point_7")}),
            ElementsAre(3, 3, 3));
        wait_for([this] { return betting_open(); });
        click("tripple90_previous_btn");
        network.next_result = 0;
        wait(135s);
        // Two rounds cost 4 each and the first wins 198: -4 + 198 - 4 = 190.
        EXPECT_EQ(network.server_credit(), before + 190);
        EXPECT_EQ(std::stod(balance()), before + 190);
        click("triple_backtolobby");
    }
}

TEST_F(TripleRound, TheWheelsStopInTurnOnEveryDigit) {
    // Over these ten numbers each wheel shows each digit once, with 12 counting as 012.
    for (const int number : {12, 123, 234, 345, 456, 567, 678, 789, 890, 901}) {
        enter_at(1);
        tell_result(number);
        wait(1s);
        // Earlier sounds are dropped here, and emptying the speaker on each frame below dates a
        // "cling_sound" to its frame.
        speaker.take();
        std::vector<int> stops;
        for (int frame = 1; frame <= 200; ++frame) {
            wait_frames(1);
            if (std::ranges::count(speaker.take(), "cling_sound") > 0) stops.push_back(frame - 36);
        }
        EXPECT_THAT(stops, ElementsAre(51, 101, 161));
        EXPECT_EQ(std::stoi(digits_at_pointer()), number);
        EXPECT_EQ(text("main_txt"), digits_at_pointer());
        EXPECT_TRUE(shown("blue_bottom"));
        click("close_tripple_game");
    }
}

TEST_F(TripleRound, ANewRoundDuringTheSpinKeepsTheWinAndOpensOnlyAtItsEnd) {
    play_to_the_clock_end();
    wait(1s);
    tell("start_timer");
    EXPECT_EQ(balance(), "98.00");
    EXPECT_FALSE(betting_open());
    wait(6s);
    EXPECT_EQ(text("tripple_total_win_txt"), "Win : 18");
    EXPECT_EQ(text("tripple_info_txt"), "Place your bets.");

    click("single_1");
    // The credit is 100 - 2 + 18 = 116. It does not yet include the new 2 on single 1, so 114 is
    // shown until that stake is cleared.
    give_init(116);
    EXPECT_EQ(balance(), "114.00");
    click("triple90_clear_btn");
    EXPECT_EQ(balance(), "116.00");
}

TEST_F(TripleRound, ALateCreditIsPostedNetOfTheStakesThatItCovers) {
    // A credit of 2 just covers the new stake and leaves 0. A credit of 1.5 does not, so the stake
    // is dropped and 1.5 is posted whole.
    const struct {
        double credit, total_bet, current_balance;
    } cases[] = {{1024.1, 2, 1022.1}, {2, 2, 0}, {1.5, 0, 1.5}};
    for (const auto& [credit, total_bet, current_balance] : cases) {
        SCOPED_TRACE(credit);
        play_to_the_clock_end();
        tell("start_timer");
        wait(7s);
        click("single_1");
        give_init(credit);
        EXPECT_EQ(std::stod(total()), total_bet);
        // Together with the 7 seconds above this makes 110 seconds after start_timer, when the
        // stakes must have gone out.
        wait(103s);
        EXPECT_EQ(last_post()["total_bet"], total_bet);
        EXPECT_EQ(last_post()["current_balance"], current_balance);
        click("close_triple");
    }
}

TEST_F(TripleRound, ARoundNeedsNeitherALastResultNorHistories) {
    enter_unanswered();
    give_init(100);
    tell("initial_start", R"("time_left": 109, "last_sing_value": -1, "last_doub_value": -1,
                             "last_trip_value": -1, "historyD": "")");
    EXPECT_TRUE(betting_open());
    // This goes past tell(), which would add the last values and histories that the message has to
    // lack.
    network.links.back().tell(
        R"({"messsage": "angle_no", "value_triple": 4, "value_double": 0, "value_single": 7, "winamount": 18})");
    wait(18s);
    EXPECT_EQ(text("tripple_total_win_txt"), "Win : 18");

    give_init(118);
    network.links.back().tell(R"({"messsage": "start_timer"})");
    EXPECT_TRUE(betting_open());
    EXPECT_EQ(digits_at_pointer(), "407");
}

TEST_F(TripleRound, StakesThatWerePlayedAreClearedWithoutARefundBeforeBettingOpens) {
    play_to_the_clock_end();
    tell("time_reset", R"("time_left": 0)");
    wait(7s);
    EXPECT_TRUE(betting_open());
    click("triple90_clear_btn");
    // The balance is not 100, as the stake was played, and not 116, as no init has brought the
    // win.
    EXPECT_EQ(balance(), "98.00");
}

TEST_F(TripleRound, ANewRoundGivesBackOnlyUnpostedStakesAndAsksAfterADroppedResult) {
    enter_at(11);
    click("single_7");
    // At 109 seconds the stake is still unposted, so the new round returns it. The second stake
    // below is posted before start_timer comes and stays spent.
    tell("start_timer");
    EXPECT_EQ(balance(), "100.00");

    click("single_7");
    wait(115s);
    tell_result(407, 18);
    tell("start_timer");
    EXPECT_EQ(balance(), "98.00");
    give_init(116);
    EXPECT_TRUE(betting_open());
}

TEST_F(TripleRound, AFloodOfDroppedRoundsAsksForOneInitAtATimeAndTheLatestHasTheLastWord) {
    enter_at(11);
    for (int round = 0; round < 40; ++round) {
        tell_result(407);
        tell("start_timer");
    }
    // Entry sent one init and the first dropped result another. The rounds after that share a
    // single follow-up, sent once the pending one is answered.
    EXPECT_EQ(network.count("init"), 2);
    give_init(90);
    EXPECT_EQ(network.count("init"), 3);
    give_init(80);
    EXPECT_EQ(network.count("init"), 3);
    EXPECT_EQ(balance(), "80.00");
}

TEST_F(TripleRound, AClockMovedPastTheClosingSecondPostsAtOnceAndMovedBackPostsAgain) {
    enter_at(100);
    click("single_7");
    // This leaves 120 - 112.9 = 7.1 seconds, past the posting point. A second later 6.1 is shown
    // rounded up as 07.
    tell("time_reset", R"("time_left": 112.9)");
    EXPECT_EQ(last_post()["total_bet"], 2);
    wait(1s);
    EXPECT_EQ(text("tripple_time_txt"), "07");

    tell("time_reset", R"("time_left": 100)");
    EXPECT_FALSE(betting_open());
    // The clock runs from 100 to 110 and crosses the posting point again, hence the second
    // "index".
    wait(10s);
    EXPECT_EQ(network.count("index"), 2);
}

TEST_F(TripleRound, ALateResultEndsTheFreeSpinButMessagesThatCannotBeReadDoNot) {
    enter_at(1);
    EXPECT_THAT((std::vector{text("single_hst_0"), text("double_hst_0"), text("tripple_hst_0"),
                             text("tripple_hst_1")}),
                ElementsAre("0", "03", "045", ""));
    wait(10s);
    // 1000 splits into 10, 0 and 0, and 10 is no digit. The next message has no values and "{" is
    // not JSON, so the wheels keep spinning.
    tell_result(1000);
    tell("angle_no");
    network.links.back().tell("{");
    EXPECT_EQ(speaker.count("spinSound"), 1);
    tell_result(5, 1000);
    wait(7s);
    tell("time_reset", R"("time_left": 128)");
    EXPECT_EQ(text("main_txt"), "005");
    EXPECT_EQ(look("tripleCenter"), 1);
    EXPECT_EQ(speaker.heard.back(), "coinWinSnd");
}

TEST_F(TripleRound, EachFailureEndsTheLinkUnderTheOverlay) {
    const std::function<void()> failures[] = {
        [this] { network.links.back().cut(); },
        [this] { network.last("init").fail(); },
        [this] { network.last("init").answer(R"({"status": false})"); },
        [this] { network.last("init").answer(R"({"status": true})"); },
        [this] {
            tell("time_reset", R"("time_left": 120)");
            wait(10s);
        },
    };
    for (const auto& fail : failures) {
        enter_unanswered();
        tell("initial_start", R"("time_left": 0)");
        fail();
        // An init that is still pending gets its answer after the failure, which must not bring
        // the table back.
        if (network.last("init").on_outcome) give_init(100);
        EXPECT_FALSE(network.links.back().open);
        EXPECT_FALSE(betting_open());
        click("single_7");
        EXPECT_EQ(screen(), Screen::lobby);
    }

    click("Pellam_TripleChance");
    click("close_triple");
    EXPECT_FALSE(network.links.back().open);
}

}  // namespace
}  // namespace quorvel
