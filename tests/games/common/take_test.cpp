#include <optional>
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/harness/game_guide.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

/// A game whose wins must be taken, and where its player looks and presses.
struct TakeGame {
    std::string title;
    std::string countdown_txt;  ///< ends in the seconds left
    std::string bet_ok_btn;

    const harness::GameGuide& guide() const {
        return *std::ranges::find(harness::game_guides(), title, &harness::GameGuide::title);
    }
};

void PrintTo(const TakeGame& game, std::ostream* out) {
    *out << game.title;
}

/// Each way, unless the answers of the round's requests come back at a latency of their own. Jitter draws
/// every leg of every request anew, up to a second more.
struct Latencies {
    std::chrono::milliseconds round;  ///< start, time, bet and win
    std::chrono::milliseconds take;
    std::optional<std::chrono::milliseconds> round_back{};
    bool jitter = false;
};

std::string name_of(const Latencies& latencies) {
    std::string name = "Round" + std::to_string(latencies.round.count()) + "ms";
    if (latencies.round_back) name += "Back" + std::to_string(latencies.round_back->count()) + "ms";
    return name + "Take" + std::to_string(latencies.take.count()) + "ms" +
           (latencies.jitter ? "Jittered" : "");
}

void PrintTo(const Latencies& latencies, std::ostream* out) {
    *out << name_of(latencies);
}

/// Whether the server's take answer names the round that it reckons the player's countdown to be in, as the
/// practice server does, or the round that its own clock is in.
enum class Server { allowing_for_lag, on_its_own_clock };

void PrintTo(Server server, std::ostream* out) {
    *out << (server == Server::allowing_for_lag ? "AllowingForLag" : "OnItsOwnClock");
}

/// A server that names the round of its own clock in every answer. Its rounds are those of the practice
/// server, which began at time 0 and last 60 s in these games.
void name_rounds_on_the_servers_clock(harness::Rig& rig) {
    rig.network.interference.damage = [&rig](std::string& body) {
        nlohmann::json answer = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
        if (!answer.is_object() || !answer.contains("game_play")) return;
        answer["game_play"] = 1 + rig.stage.now() / 60s;
        body = answer.dump();
    };
}

const TakeGame take_games[] = {
    {"Fun Roulette", "roulette_time_txt", "roulette_bet_ok_btn"},
    {"European Roulette", "NewRoul_Timer.txt", "NewRoul_bet_ok_btn"},
    {"Fun Target", "fortune_time_txt", "fortune_bet_ok_btn"},
};

const Latencies latencies[] = {
    {0ms, 0ms},         {700ms, 700ms},        {1000ms, 1000ms},     {700ms, 20ms},
    {700ms, 300ms},     {20ms, 300ms},         {0ms, 1000ms},        {1000ms, 0ms},
    {0ms, 0ms, 1000ms}, {1000ms, 1000ms, 0ms}, {0ms, 0ms, {}, true},
};

struct TakeTiming : testing::TestWithParam<std::tuple<TakeGame, Server, Latencies>> {};
INSTANTIATE_TEST_SUITE_P(, TakeTiming,
                         testing::Combine(testing::ValuesIn(take_games),
                                          testing::Values(Server::allowing_for_lag, Server::on_its_own_clock),
                                          testing::ValuesIn(latencies)),
                         [](const auto& info) {
                             std::string game = std::get<TakeGame>(info.param).title;
                             std::erase(game, ' ');
                             return game + "_" + testing::PrintToString(std::get<Server>(info.param)) + "_" +
                                    name_of(std::get<Latencies>(info.param));
                         });

// A take never moves the player's count of the rounds: pressed in the seconds around a clock end, whichever
// round the server names, the next bet goes to the round that the server takes bets for. The win is on the
// first position, which the result 0 wins in every one of these games; it is shown in round 2, taken around
// round 2's end, and so the bet always names round 3.
TEST_P(TakeTiming, TheBetAfterATakeAroundAClockEndIsAccepted) {
    const TakeGame& game = std::get<TakeGame>(GetParam());
    const Server server = std::get<Server>(GetParam());
    const Latencies& latency = std::get<Latencies>(GetParam());
    const harness::GameGuide& guide = game.guide();
    std::mt19937 random(18);
    for (Duration moment = -3s; moment <= 3s; moment += 150ms) {
        SCOPED_TRACE("take " +
                     std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(moment).count()) +
                     " ms from the clock end");
        harness::Rig rig;
        rig.network.latency = latency.round;
        rig.network.answer_latency = latency.round_back;
        rig.network.latency_of["take"] = latency.take;
        if (server == Server::on_its_own_clock) name_rounds_on_the_servers_clock(rig);
        if (latency.jitter) {
            rig.network.interference.delay = [&random] {
                return std::chrono::milliseconds(std::uniform_int_distribution(0, 1000)(random));
            };
        }
        rig.network.next_result = 0;
        rig.enter(guide.lobby_button);
        rig.wait_for([&] { return guide.try_to_stake(rig); });
        rig.wait_for([&] { return rig.playing(guide.take_button); });
        const auto seconds_left = [&] {
            const std::string shown = rig.text(game.countdown_txt);
            return std::stoi(shown.substr(shown.rfind(' ') + 1));
        };
        rig.wait_for([&] { return seconds_left() == 4; });
        rig.wait(4s + moment);
        rig.click(guide.take_button);

        rig.wait_for([&] { return guide.try_to_stake(rig); });
        const double balance = rig.game_balance();
        rig.click(game.bet_ok_btn);
        rig.wait(5s);
        EXPECT_EQ(rig.network.last("bet").form["game_play"], "3");
        EXPECT_EQ(rig.screen(), guide.screen);
        EXPECT_EQ(rig.network.server_credit(), balance);
    }
}

}  // namespace
}  // namespace quorvel
