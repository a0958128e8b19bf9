/*
 * Plays Fun Target, a wheel of ten numbers on a 60 second clock, through the mouse, the keypad and
 * the type-in box. Some tests let the harness server run whole rounds; others enter with a
 * prepared game state and answer the "win" and "take" requests by hand. A winning number pays ten
 * times its stake, times the joker factor, and the win stays apart from the balance until it is
 * taken. The expected balances follow from that.
 */
#include <gmock/gmock.h>

#include "tests/harness/json_text.h"
#include "tests/harness/rig.h"
#include "tests/harness/wheel_label.h"

namespace quorvel {
namespace {

using harness::member;
using harness::object_with;
using testing::ElementsAre;

struct FunTargetTest : testing::Test, harness::Rig {
    void enter_at(int remaining, const std::string& more = "") {
        // The server sends the seconds gone of 60, so 50 remaining becomes 10. Members in `more`
        // add to these or stand in for them, as "credit": 45 does in one test.
        enter_with("Pellam_FunTarget",
                   object_with(R"("status": true, "credit": 1000, "game_play": 7, "win_position": 0, )" +
                                   member("fortune_time", 60 - remaining),
                               more));
    }
    void give_result(int number, const std::string& more = "") {
        network.last("win").answer(object_with(R"("status": true, )" + member("winNumber", number), more));
    }
    void type_digits(std::string_view digits) {
        for (const char digit : digits) {
            // The variable can share its name with the namespace, because a name in front of :: is
            // looked up only among namespaces, types and templates.
            const KeyEvent key{key::keypad_0 + digit - '0'};
            stage.key_down(key);
            // A key event alone does not fill a text box, so the digit is appended by hand when
            // one has the focus. Focus is read after key_down because that call may move it.
            if (TextInput* box = stage.visit().focus()) box->edit(box->text + digit);
            stage.key_up(key);
        }
    }
    std::string balance() const { return text("fortuneBalance_txt"); }
    std::string info() const { return text("fortune_info_txt"); }
};

TEST_F(FunTargetTest, WholeRoundsEndOnTheServersBalance) {
    enter("Pellam_FunTarget");
    click("fortune_coin_5");
    click("fortune_bet3");
    type_digits("7");
    network.next_result = 3;
    // Drawing the last choice gives the 2x gift, so the 5 on number 3 wins 5 x 10 x 2 = 100.
    network.draw = [](int count) { return count - 1; };
    wait_until(65s);
    EXPECT_EQ(network.last("bet").body,
              "bet_values=%5B0%2C0%2C0%2C5%2C0%2C0%2C0%2C5%2C0%2C0%5D&current_balance=9990&dev=2&game_id=18&"
              "game_play=1&total_bet=10&uid=1");
    EXPECT_EQ(text("fortune_total_won_txt"), "100");
    EXPECT_EQ(text("giftBox.gfTxt"), "2x");
    EXPECT_EQ(look("inner_circle"), 3);
    EXPECT_TRUE(playing("fortune_bet3"));

    hit_key(key::space);
    // The taken win is counted up step by step: after 90 ms only 30 of the 100 have been added to
    // 9990.
    wait(90ms);
    EXPECT_EQ(balance(), "10020.00");
    wait(1s);
    // The two keys put the same 10 points down again. Number 4 loses them, which leaves 9990 + 100
    // - 10 = 10080.
    hit_key(key::enter);
    hit_key(key::enter);
    network.next_result = 4;
    wait_until(125s);
    EXPECT_EQ(info(), "Your Minimum Bet Is 1");
    EXPECT_TRUE(shown("fortune_previous_btn"));
    EXPECT_EQ(balance(), "10080.00");
    EXPECT_EQ(network.server_credit(), 10080);

    wait_until(171s);
    EXPECT_EQ(info(), "Bet Time Over");
}

TEST_F(FunTargetTest, TheBetAfterATakeAnsweredAcrossAClockEndNamesTheRunningRound) {
    enter("Pellam_FunTarget");
    click("fortune_coin_5");
    click("fortune_bet3");
    network.next_result = 3;
    wait_until(100s);
    ASSERT_EQ(text("fortune_total_won_txt"), "50");
    wait_for([this] { return text("fortune_time_txt") == "0 : 1"; });
    // With one second left, a slow answer makes the take straddle the clock end. The bet that
    // follows must carry the number of the round then running, which is 3.
    network.latency = 700ms;
    click("fortune_take_btn");
    wait(1500ms);
    network.latency = 20ms;

    click("fortune_bet1");
    click("fortune_bet_ok_btn");
    wait(1s);
    EXPECT_EQ(network.last("bet").form["game_play"], "3");
    EXPECT_EQ(info(), "Your Bet has been Accepted");
    // 10000 - 5 + 50 - 5 = 10040.
    EXPECT_EQ(network.server_credit(), 10040);
}

TEST_F(FunTargetTest, EveryResultStandsUnderThePointerAfterTheSpin) {
    for (int number = 0; number < 10; ++number) {
        enter_at(1);
        give_result(number);
        wait(1s);
        // The wheel is still turning after 120 frames and stops on the next one, so the two sound
        // checks pin the stop to a single frame.
        wait_frames(120);
        EXPECT_THAT(speaker.take(),
                    testing::IsSupersetOf({"spin_win_sound", "(stop all)", "spin_win_sound"}));
        wait_frames(1);
        EXPECT_THAT(speaker.take(), ElementsAre("(stop all)", "for_wheel_end", "for_lose_sound"));
        EXPECT_EQ(harness::wheel_label_towards(get("fortune_wheel"), get("diamond").position),
                  std::to_string(number));
        click("fortune_exit_btn");
        EXPECT_THAT(speaker.take(), ElementsAre("(stop all)", "exit_sound"));
    }
}

TEST_F(FunTargetTest, AHoldEndsWhenThePointsRunOutAndCancelLastTakesAWholeStake) {
    enter_at(50, R"("credit": 45)");
    click("fortune_coin_10");
    click("fortune_bet2");
    // After 10 on number 2, 35 points are left. The hold adds 10 three times and ends with 5 left,
    // too few for another coin.
    press("fortune_bet4");
    wait(2s);
    release();
    EXPECT_EQ(text("bet_txt4"), "30");

    click("fortune_cancel_spc", 2);
    // The 30 built up by one hold comes off as one stake: 5 + 30 = 35.
    EXPECT_THAT((std::vector{text("bet_txt2"), text("bet_txt4"), balance()}), ElementsAre("10", "", "35.00"));
    click("fortune_cancel_bet");
    EXPECT_EQ(balance(), "45.00");
}

TEST_F(FunTargetTest, TheMouseLeavingANumberEndsItsOwnHoldButNotTheKeypads) {
    enter_at(50);
    press("fortune_bet4");
    hover("fortune_bet5");
    wait(400ms);
    release();
    EXPECT_EQ(text("bet_txt4"), "1");

    hover("fortune_bet4");
    // The key stays down while the mouse moves away, so its hold goes on and takes the 1 already
    // there up to 4.
    stage.key_down({key::keypad_0 + 4});
    hover("fortune_bet5");
    wait(400ms);
    EXPECT_EQ(text("bet_txt4"), "4");
}

TEST_F(FunTargetTest, AnyKeyShowsTheBalanceThatATakeBrought) {
    enter_at(50, R"("fortune_won_amount": 50, "win_position": "")");
    // An empty "win_position" must not be read as number 0, which would make that number flash.
    EXPECT_FALSE(playing("fortune_bet0"));
    hit_key(key::space);
    network.last("take").answer(R"({"status": true, "balance": 2000, "history": {}})");
    wait(1s);
    // The display first counts up by the win it knows, 1000 + 50. The balance of 2000 from the
    // answer appears at the next key.
    EXPECT_EQ(balance(), "1050.00");
    hit_key(key::other);
    EXPECT_EQ(balance(), "2000.00");
}

TEST_F(FunTargetTest, TheTypeInBoxCommitsWhatFitsAndGivesTheKeypadBack) {
    enter_at(50);
    hit_key(key::tab);
    type_digits("6000");
    EXPECT_EQ(text("fortune_addbalance.inputText"), "600");
    hit_key(key::tab);
    hit_key(key::enter);
    EXPECT_EQ(text("bet_txt2"), "600");

    hit_key(key::tab);
    // After the 600, only 400 points are left, so 401 is refused whole. The 9 typed next goes to
    // the keypad and stakes 1, leaving 399.
    type_digits("401");
    hit_key(key::enter);
    type_digits("9");
    EXPECT_THAT((std::vector{text("bet_txt3"), text("bet_txt9"), balance()}), ElementsAre("", "1", "399.00"));

    hit_key(key::tab);
    type_digits("5");
    // By now betting has closed, so the typed 5 is not staked and the cancel returns nothing.
    wait(40s);
    hit_key(key::enter);
    click("fortune_cancel_bet");
    EXPECT_EQ(balance(), "399.00");
}

TEST_F(FunTargetTest, AWinThatTheStakesDidNotEarnClosesTheGame) {
    // The stake is 7 on number 3, so a joker of 1.1 must pay 7 x 10 x 1.1 = 77 and one of 2 must
    // pay 140. Numbers sent as strings count as well, and a failed status closes the game only
    // when it comes with a message.
    const std::pair<const char*, bool> cases[] = {
        {R"("fortune_joker": 1.1, "winAmount": 77)", true},
        {R"("fortune_joker": "2", "winAmount": "140")", true},
        {R"("fortune_joker": 2, "winAmount": 70)", false},
        {R"("fortune_joker": 1.1, "winAmount": 77.01)", false},
        {R"("winNumber": 10)", false},
        {R"("status": false)", true},
        {R"("status": false, "msg": "Fail")", false},
    };
    for (const auto& [more, stays] : cases) {
        enter_at(3, R"("fortune_total_bet": 7, "bet3_value": 7)");
        give_result(3, more);
        EXPECT_EQ(screen() == Screen::fun_target, stays) << more;
        restart();
    }
}

TEST_F(FunTargetTest, ALateWinningSpinIsNotCutShortByTheNextRoundsResult) {
    enter_at(1, R"("fortune_total_bet": 7, "bet3_value": 7)");
    wait(54s);
    give_result(3, R"("fortune_joker": 2, "winAmount": 140)");
    wait(3s);
    // The late spin is still running near the end of the next round, and the next result must not
    // be asked for until it is over.
    ASSERT_EQ(network.count("win"), 1);
    wait(2s);
    EXPECT_EQ(text("fortune_total_won_txt"), "140");
    EXPECT_EQ(look("inner_circle"), 3);
}

TEST_F(FunTargetTest, AnUntakenWinFreezesTheCountdownUntilItIsTaken) {
    enter_at(2, R"("fortune_won_amount": 50, "win_position": 7)");
    EXPECT_EQ(info(), "Please Take The Winning Points And Your Minimum Bet is 1");
    wait(10s);
    click("fortune_cancel_bet");
    click("fortune_bet1");
    EXPECT_TRUE(playing("fortune_bet7"));
    EXPECT_THAT((std::vector{text("fortune_time_txt"), text("bet_txt1")}), ElementsAre("0 : 0", ""));

    click("fortune_take_btn");
    network.last("take").answer(R"({"status": 1, "balance": 1050, "winNumber": 7})");
    wait(1s);
    // The clock ran on behind the frozen display: 11 seconds after entering with 2 left, the new
    // round is 9 seconds old, and 60 - 9 = 51.
    EXPECT_EQ(text("fortune_time_txt"), "0 : 51");
    EXPECT_FALSE(playing("fortune_bet7"));
}

}  // namespace
}  // namespace quorvel
