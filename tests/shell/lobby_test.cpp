/*
 * Drives the lobby through simulated clicks and scripted network answers, then reads the screen
 * and its texts. Each test starts logged in. The cases cover which answers may change the balance,
 * which let a player into a game, and what becomes of answers or click handlers that belong to an
 * earlier visit.
 */
#include <gmock/gmock.h>

#include "tests/harness/rig.h"

namespace quorvel {
namespace {

constexpr auto fun_roulette = "Pellam_FunRoulette";
constexpr auto european_roulette = "PellamEuropeanRoulette_icon";
constexpr auto good_start = R"({"status": true, "credit": 70, "roulette_time": 0})";

struct LobbyTest : testing::Test, harness::Rig {
    LobbyTest() { log_in(); }
};

TEST_F(LobbyTest, OnlyAGoodCreditAnswerChangesTheBalance) {
    // A status of "1" counts as true and the credit is shown digit for digit. The other answers
    // must leave the 70 that the start answer brought.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"status": "1", "credit": "12.345"})", "12.345"},
        {R"({"status": false, "credit": 5})", "70"},
        {R"({"status": true})", "70"},
        {R"({"status": true, "credit": null})", "70"},
        {"credit=5", "70"},
    };
    for (const auto& [answer, balance] : cases) {
        // Entering again for each case puts the balance back to 70, and leaving the game sends the
        // credit request answered below.
        enter_with(fun_roulette, good_start);
        click("roulette_exit_btn");
        network.last("credit").answer(answer);
        EXPECT_EQ(text("balance_txt"), balance) << answer;
    }
}

TEST_F(LobbyTest, AStartAnswerThatIsNotAcceptedEntersNoGame) {
    const struct {
        const char* button;
        const char* answer;
        Screen screen;
        // A refusal's text decides the outcome: "Game blocked" is replaced by a fixed line,
        // "Closed today" is shown as it is, and "User blocked" leads back to the login.
        const char* line;
    } cases[] = {
        {fun_roulette, R"({"status": false, "message": "Game blocked"})", Screen::lobby,
         "Could Not Connect To Server"},
        {fun_roulette, R"({"status": false, "message": "Closed today"})", Screen::lobby, "Closed today"},
        {fun_roulette, R"({"status": 1, "credit": 70, "roulette_time": 0, "win_position": 0})", Screen::lobby,
         ""},
        {fun_roulette, R"({"status": true, "roulette_time": 0, "win_position": 0})", Screen::lobby, ""},
        {fun_roulette, R"({"status": true, "credit": 70, "roulette_time": 0, "red_value": "all"})",
         Screen::lobby, ""},
        {fun_roulette, R"({"status": false, "message": "User blocked"})", Screen::login, ""},
        {european_roulette, "[]", Screen::lobby, ""},
        {european_roulette, "{", Screen::login, ""},
        {european_roulette, R"({"status": true, "credit": 70, "roulette_time": "soon", "win_position": 0})",
         Screen::login, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.answer);
        enter_with(expected.button, expected.answer);
        ASSERT_EQ(screen(), expected.screen);
        EXPECT_EQ(text("error_txt"), expected.line);
    }
}

TEST_F(LobbyTest, ABurstOfPressesEntersOneGame) {
    network.hold("start");
    click("Pellam_dragonTiger");
    EXPECT_EQ(text("error_txt"), "Coming Soon....");
    click(european_roulette);
    EXPECT_EQ(text("error_txt"), "");
    auto& first = network.last("start");
    // Each press sends its own request, but the latest one counts: the late answer to the first
    // must not open a game after the player has left.
    click(fun_roulette, 2);
    EXPECT_EQ(network.count("start"), 3);
    EXPECT_EQ(first.body, "game_id=19&uid=1");
    EXPECT_EQ(network.last("start").body, "game_id=16&phpsessionid=&uid=1");

    network.last("start").answer(good_start);
    click("roulette_exit_btn");
    first.answer(good_start);
    EXPECT_EQ(screen(), Screen::lobby);
}

TEST_F(LobbyTest, RepeatedLogoutsLeaveOneRequestPerClick) {
    for (int logins = 1; logins <= 3; ++logins) {
        enter_with(european_roulette, "unreadable");
        // A handler left over from an earlier login would send extra requests, and the counts
        // would outrun the number of passes.
        EXPECT_EQ(network.count("login"), logins);
        EXPECT_EQ(network.count("start"), logins);
    }
    press("closeLogin");
    EXPECT_TRUE(device.exited);
}

}  // namespace
}  // namespace quorvel
