/*
 * Takes the timed table games through their rounds: stake, draw, poll and, in some games, a take
 * that collects the win. Time stands still until a test assigns now. The draw falls 5 seconds
 * before a round ends, which is also when betting closes, so result has to be set before the first
 * request past that moment. Stakes leave the credit when a bet is accepted; a win returns with the
 * draw or, in games with a take, when it is taken.
 */
#include "tests/practice/practice_test.h"

namespace quorvel::practice {
namespace {

class PracticeTables : public PracticeTest {
protected:
    // Converts the status to bool, so a status of another type, such as the text "wait", throws
    // instead of passing for a refusal.
    bool bet(const std::string& game_id, int round, const Json& list) {
        const std::string fields = "&game_play=" + std::to_string(round) + "&bet_values=" + list.dump();
        return call("bet", "game_id=" + game_id + fields).at("status");
    }

    /// Fun Target's first round, with 5 staked on the 3 that will come up.
    void stake_on_the_winner() {
        result = 3;
        ASSERT_TRUE(bet("18", 1, stakes(10, {{3, 5}})));
    }
};

// One game's timing, answer keys and expected payout. total is the sum of the stakes, win is the
// whole amount paid back, and has_take tells whether it waits for a take.
struct RoundCase {
    std::string game_id;
    std::chrono::seconds length;
    const char* round_key;
    const char* elapsed_key;
    const char* history_key;
    std::size_t history_length;
    Json stakes;
    double total;
    int result;
    double win;
    bool has_take;
};

void PrintTo(const RoundCase& game, std::ostream* out) {
    *out << game.game_id;
}

class PracticeRound : public PracticeTables, public testing::WithParamInterface<RoundCase> {};

TEST_P(PracticeRound, PlaysFromStartToPayout) {
    const RoundCase& game = GetParam();
    // This is 25.9 seconds into round 2; the elapsed time is cut to 25, not rounded.
    now = game.length + 25900ms;
    const Json start = ask("start", game.game_id);
    EXPECT_THAT(start,
                Holds({{"status", true}, {"credit", 10000}, {game.round_key, 2}, {game.elapsed_key, 25}}));
    EXPECT_EQ(start.at(game.history_key).size(), game.history_length);
    EXPECT_EQ(ask("time", game.game_id), Json({{"seconds", 25}}));

    // One millisecond before betting closes, so the bet still counts and the poll must wait.
    now = 2 * game.length - 5001ms;
    ASSERT_TRUE(bet(game.game_id, 2, game.stakes));
    const double staked = 10000 - game.total;
    EXPECT_EQ(credit(), staked);
    EXPECT_EQ(ask("win", game.game_id), Json({{"status", "wait"}}));

    result = game.result;
    std::vector<int> history(game.history_length);
    history.front() = game.result;
    // Polls at the draw, one millisecond before the round ends, and 1.999 seconds into round 3.
    // The answer must stay the same, and repeated polls must not pay twice.
    for (const Time step : {1ms, 4999ms, 2000ms}) {
        now += step;
        EXPECT_THAT(ask("win", game.game_id), Holds({{"status", true},
                                                     {"winNumber", game.result},
                                                     {"winAmount", game.win},
                                                     {"history", history}}));
        EXPECT_EQ(credit(), game.has_take ? staked : staked + game.win);
    }

    if (game.has_take) {
        const Json taken = ask("take", game.game_id);
        EXPECT_THAT(taken, Holds({{"balance", staked + game.win},
                                  {"game_play", 3},
                                  {"winNumber", game.result},
                                  {"history", history}}));
        // A repeated take gives the same answer, and the credit below shows that it pays once.
        EXPECT_EQ(ask("take", game.game_id), taken);
    } else {
        EXPECT_EQ(ask("win", game.game_id).at("credit"), staked + game.win);
        EXPECT_EQ(ask("take", game.game_id).at("status"), false);
    }
    EXPECT_EQ(credit(), staked + game.win);

    now += 20s;
    EXPECT_EQ(ask("win", game.game_id).at("status"), "wait");
    EXPECT_TRUE(bet(game.game_id, 3, game.stakes));
}

/// 10 on 17, 5 on the split of 17 and 20, and 20 on black.
const Json on_seventeen = stakes(156, {{19, 10}, {82, 5}, {155, 20}});
/// 2 on 00, 3 on the split of 0 and 00, and 20 on black.
const Json on_double_zero = stakes(160, {{40, 2}, {45, 3}, {159, 20}});

// In game 16 the result 37 is 00: 2 × 36 + 3 × 18 = 126. On 17, game 19 pays 10 × 36 + 5 × 18 + 20
// × 2 = 490, while game 140 pays 10 × 35 + 5 × 17.5 + 20 × 2 = 477.5. On 20, game 141 pays the
// split and black: 87.5 + 40 = 127.5.
INSTANTIATE_TEST_SUITE_P(Games, PracticeRound,
                         testing::Values(RoundCase{"16", 60s, "game_play", "roulette_time",
                                                   "roulette_history", 10, on_double_zero, 25, 37, 126, true},
                                         RoundCase{"19", 60s, "game_play", "roulette_time",
                                                   "roulette_history", 10, on_seventeen, 35, 17, 490, true},
                                         RoundCase{"140", 80s, "game_play", "time", "history", 13,
                                                   on_seventeen, 35, 17, 477.5, false},
                                         RoundCase{"141", 60s, "game_play", "time", "history", 13,
                                                   on_seventeen, 35, 20, 127.5, false},
                                         RoundCase{"18", 60s, "game_play", "fortune_time", "fortune_history",
                                                   10, stakes(10, {{3, 5}, {4, 1}}), 6, 3, 50, true},
                                         RoundCase{"51", 60s, "play_id", "fortune_time", "fortune_history",
                                                   10, stakes(12, {{0, 4}, {11, 2}}), 6, 11, 20, false}));

TEST_F(PracticeTables, OnlyTheWheelGamesHaveAMultiplier) {
    // Makes draw return its highest choice, which doubles the wheel wins here; the winning number
    // still comes from result.
    lucky = true;
    stake_on_the_winner();
    ASSERT_TRUE(bet("51", 1, stakes(12, {{3, 2}})));
    // Index 5 is the number 3, just as index 19 is 17, so 1 × 36 comes back.
    ASSERT_TRUE(bet("19", 1, stakes(156, {{5, 1}})));

    now = 56s;
    EXPECT_THAT(ask("win", "18"), Holds({{"fortune_joker", 2}, {"winAmount", 100}}));
    EXPECT_THAT(ask("win", "51"), Holds({{"fortune_joker", 2}, {"winAmount", 40}}));
    EXPECT_THAT(ask("win", "19"), Holds({{"bonus", 1}, {"winAmount", 36}, {"time", 56}}));
}

TEST_F(PracticeTables, RefusesUnsoundBetsWhole) {
    now = 80s;
    // Each bad stake travels with a good 7, so the unchanged credit below shows that no part of a
    // refused bet is kept. 5001 is one above the cap for a position.
    for (const Json& stake : {Json(-1), Json(0.5), Json(5001), Json(1e300), Json("5"), Json(true), Json()}) {
        EXPECT_FALSE(bet("18", 2, stakes(10, {{0, 7}, {9, stake}}))) << stake;
    }
    EXPECT_FALSE(bet("18", 2, stakes(12, {{0, 7}})));
    // These add up to 10001, one more than the credit, though no single stake is above the cap.
    EXPECT_FALSE(bet("18", 2, stakes(10, {{0, 5000}, {1, 5000}, {2, 1}})));
    EXPECT_FALSE(bet("18", 1, stakes(10, {{0, 7}})));
    EXPECT_FALSE(bet("18", 3, stakes(10, {{0, 7}})));

    // The closing moment itself is too late: round 2 ends at 120 seconds and closes at 115.
    now = 115s;
    EXPECT_FALSE(bet("18", 2, stakes(10, {{0, 7}})));
    EXPECT_EQ(credit(), 10000);

    now = 120s;
    EXPECT_TRUE(bet("18", 3, stakes(10, {{0, 5000}, {1, 5000}})));
    EXPECT_EQ(credit(), 0);
}

TEST_F(PracticeTables, ASecondBetAddsToTheFirstWithinTheCap) {
    EXPECT_TRUE(bet("51", 1, stakes(12, {{0, 4000}})));
    // The cap counts both bets: 4000 + 1001 passes 5000, while the 1000 in the next bet just fits.
    EXPECT_FALSE(bet("51", 1, stakes(12, {{0, 1001}})));
    EXPECT_TRUE(bet("51", 1, stakes(12, {{0, 1000}, {1, 2}})));

    now = 55s;
    // The win is 5000 × 10 = 50000, and the credit is 10000 - 5002 + 50000 = 54998.
    EXPECT_THAT(ask("win", "51"), Holds({{"winAmount", 50000}, {"credit", 54998}}));
}

TEST_F(PracticeTables, AStartShowsOnlyThePlayersOwnAcceptedStakes) {
    ASSERT_TRUE(bet("16", 1, on_double_zero));
    EXPECT_THAT(ask("start", "16"), Holds({{"roulette_total_bet", 25},
                                           {"trio_1_value", 0},
                                           {"pt00_value", 2},
                                           {"split_0_00_value", 3},
                                           {"black_value", 20}}));
    EXPECT_THAT(ask("start", "141"), Holds({{"winNumber", -1}, {"credit", 9975}}));

    // From here the calls act for bob, who shares the round but neither ann's stakes nor her
    // credit.
    token = login("bob", "iris").at("api_token");
    EXPECT_THAT(ask("start", "16"),
                Holds({{"roulette_total_bet", 0}, {"black_value", 0}, {"credit", 10000}}));
}

TEST_F(PracticeTables, APlayerWhoEntersAfterTheDrawLearnsOfTheWinOnceFromThePoll) {
    stake_on_the_winner();
    // The draw was two seconds ago, yet a start still shows no win or result; the poll is what
    // reveals them.
    now = 57s;
    EXPECT_THAT(ask("start", "18"), Holds({{"game_play", 1},
                                           {"bet3_value", 5},
                                           {"fortune_won_amount", 0},
                                           {"win_position", 0},
                                           {"fortune_history", std::vector<int>(10)}}));
    EXPECT_THAT(ask("win", "18"), Holds({{"winNumber", 3}, {"winAmount", 50}}));
}

TEST_F(PracticeTables, AnUntakenWinWaitsWithItsStakesAndResultUntilItIsTaken) {
    stake_on_the_winner();
    now = 60s;
    EXPECT_THAT(ask("start", "18"), Holds({{"game_play", 2}, {"fortune_won_amount", 50}}));
    EXPECT_FALSE(bet("18", 2, stakes(10, {{3, 1}})));

    result = 7;
    // This is 57 seconds into round 3, whose draw gives 7. Until the take, a start keeps showing
    // round 1's stake and its result 3.
    now = 177s;
    EXPECT_THAT(ask("start", "18"), Holds({{"credit", 9995},
                                           {"fortune_won_amount", 50},
                                           {"fortune_total_bet", 5},
                                           {"bet3_value", 5},
                                           {"win_position", 3}}));

    // The client clears its table, asks for the running round's result, and counts on after the spin.
    EXPECT_THAT(ask("take", "18"), Holds({{"balance", 10045}, {"game_play", 3}}));
    EXPECT_THAT(ask("win", "18"), Holds({{"winNumber", 7}, {"winAmount", 0}}));
    EXPECT_THAT(ask("start", "18"), Holds({{"fortune_won_amount", 0}, {"fortune_total_bet", 0}}));
}

// The round a take names can change at another moment than the server's round. A start at 20.8 s
// reports 20, so that player's countdown runs 0.8 s late and the change falls between 60.7 and
// 60.9 s. After a time request at 28.5 s it comes before the round's end, between 58.4 and 58.6 s.
TEST_F(PracticeTables, ATakeNamesTheRoundThatThePlayersCountdownIsIn) {
    struct Case {
        const char* operation;
        Time asked;
        Time taken;
        int rounds_on;
    };
    int round = 1;
    for (const auto& [operation, asked, taken, rounds_on] : {
             Case{"start", 20800ms, 60700ms, 0},
             Case{"start", 20800ms, 60900ms, 1},
             Case{"time", 31400ms, 61300ms, 0},
             Case{"time", 28500ms, 58400ms, 0},
             Case{"time", 28500ms, 58600ms, 1},
         }) {
        const Time round_start = (round - 1) * 60s;
        now = round_start + asked;
        ask(operation, "19");
        now = round_start + taken;
        EXPECT_EQ(ask("take", "19").at("game_play"), round + rounds_on) << operation << ' ' << taken.count();
        // A take may fall in the following round, so each case begins two rounds on and the clock
        // does not run backwards.
        round += 2;
    }
}

TEST_F(PracticeTables, AYearOfIdlingSettlesTheOpenBetAndDrawsOnlyWhatHistoriesShow) {
    result = 3;
    ASSERT_TRUE(bet("51", 1, stakes(12, {{3, 2}})));

    now = 365 * 24h;
    // After 365 × 24 × 60 = 525600 full rounds, round 525601 is running. The credit is 10000 - 2 +
    // 2 × 10 = 10018.
    EXPECT_THAT(ask("start", "51"),
                Holds({{"credit", 10018}, {"play_id", 525'601}, {"fortune_history", std::vector(10, 3)}}));
    EXPECT_LT(results_drawn, 100);
}

}  // namespace
}  // namespace quorvel::practice
