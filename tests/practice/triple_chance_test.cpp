/*
 * Plays a game that uses two channels: stakes are posted as a form to /index, while greetings,
 * results and refusals travel as messages on a connection. Tests move now, often straight to
 * server.next_due(), and then drain what has been queued. A round lasts 132 seconds; its draw at
 * 115 seconds closes betting, and a pause fills the rest. Draining empties the queue, so each
 * check of messages sees what came since the one before.
 */
#include "tests/practice/practice_test.h"

namespace quorvel::practice {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The key really has three s; a corrected spelling would match none of the messages. Keys not
// listed in the expectation are ignored.
auto Is(const char* type, Json::object_t keys = {}) {
    keys["messsage"] = type;
    return Holds(keys);
}

class PracticeTripleChance : public PracticeTest {
protected:
    void greet(Server::Connection connection = 1) {
        server.receive(now, connection, Json({{"hello", "initial_start"}, {"api_token", token}}).dump());
    }

    std::vector<Json> messages() {
        std::vector<Json> all;
        for (const auto& outgoing : server.take_outgoing(now)) {
            // An entry without a message makes value() throw, so a test that expects messages
            // cannot overlook one.
            all.push_back(Json::parse(outgoing.message.value()));
        }
        return all;
    }

    /// Posts an empty board but for the given lists.
    void post(int round, const Json::object_t& lists) {
        // total_bet stays 1 whatever the lists hold. The charge follows the lists: on_407 costs
        // 24.
        Json values{{"hello", "values"},
                    {"api_token", token},
                    {"uniqid", round},
                    {"total_bet", 1},
                    {"single_betvalues", stakes(10)},
                    {"double_betvalues", stakes(100)}};
        for (int window = 0; window < 10; ++window) {
            values["tripple_betvalues_" + std::to_string(window)] = stakes(100);
        }
        // Replaces the empty lists by key, so a test can also put in a list of the wrong length.
        values.update(lists);
        send("/index", "test1=" + values.dump());
    }

    /// 24 staked, of which 407 returns 2 × 9 + 3 × 90 + 5 × 900 = 4788.
    const Json::object_t on_407{{"single_betvalues", stakes(10, {{7, 2}, {4, 10}})},
                                {"double_betvalues", stakes(100, {{7, 3}, {40, 4}})},
                                {"tripple_betvalues_4", stakes(100, {{7, 5}})}};
};

TEST_F(PracticeTripleChance, PlaysARoundAndStartsTheNextAfterThePause) {
    EXPECT_EQ(server.next_due(), std::nullopt);
    now = 30500ms;
    greet();
    EXPECT_EQ(server.next_due(), now);
    // Despite its name, time_left counts up from the round's start: 30.5 seconds in, it is 30.
    EXPECT_THAT(messages(),
                ElementsAre(Is("initial_start", {{"time_left", 30}, {"historyT", {0, 0, 0, 0, 0, 0}}})));
    EXPECT_THAT(ask("init", "42"), Holds({{"status", true}, {"credit", 10000}, {"play_id", 1}}));

    now = 111s;
    post(1, on_407);
    // Posting the same board again must not charge twice: 10000 - 24 = 9976.
    post(1, on_407);
    EXPECT_EQ(credit(), 9976);
    EXPECT_THAT(messages(), IsEmpty());

    result = 407;
    now = server.next_due().value();
    EXPECT_EQ(now, 115s);
    EXPECT_THAT(messages(), ElementsAre(Is("angle_no", {{"winamount", 4788},
                                                        {"triple_center_position", 1},
                                                        {"value_triple", 4},
                                                        {"value_double", 0},
                                                        {"value_single", 7},
                                                        {"historyS", {7, 0, 0, 0, 0, 0}},
                                                        {"historyD", {7, 0, 0, 0, 0, 0}},
                                                        {"historyT", {407, 0, 0, 0, 0, 0}}})));
    // The win is credited at the draw, 9976 + 4788 = 14764, and play_id already names the next
    // round during the pause.
    EXPECT_THAT(ask("init", "42"), Holds({{"credit", 14764}, {"play_id", 2}}));

    now = server.next_due().value();
    EXPECT_EQ(now, 132s);
    EXPECT_THAT(messages(),
                ElementsAre(Is("start_timer",
                               {{"last_trip_value", 4}, {"last_doub_value", 0}, {"last_sing_value", 7}})));

    now = server.next_due().value();
    EXPECT_THAT(messages(), ElementsAre(Is("angle_no", {{"winamount", 0}})));

    server.disconnect(1);
    // With no connection left, nothing is due, even though rounds go on by the clock.
    EXPECT_EQ(server.next_due(), std::nullopt);
}

TEST_F(PracticeTripleChance, ALateComerGetsTheResultWhichTheWheelsShowOnlyInThePause) {
    post(1, on_407);
    result = 407;
    now = 117s;
    greet(1);
    // Two seconds after the draw the greeting still carries the old digit 0, and the result
    // follows as its own message. By 125 seconds the greeting itself shows the 4 of 407.
    EXPECT_THAT(messages(), ElementsAre(Is("initial_start", {{"time_left", 117}, {"last_trip_value", 0}}),
                                        Is("angle_no", {{"winamount", 4788}})));
    now = 125s;
    greet(2);
    EXPECT_THAT(messages(), ElementsAre(Is("initial_start", {{"time_left", 125}, {"last_trip_value", 4}}),
                                        Is("angle_no")));
}

TEST_F(PracticeTripleChance, RefusesUnsoundPostsButNotAnEmptyOne) {
    greet();
    messages();
    const auto expect_refused = [&](int round, const Json::object_t& lists) {
        post(round, lists);
        // Looks for the refusal among the messages instead of demanding it alone, since at 115
        // seconds the draw's result is due as well.
        EXPECT_THAT(messages(), testing::Contains(Is("bet_not_accepted"))) << Json(lists);
        EXPECT_EQ(credit(), 10000);
    };

    expect_refused(2, on_407);
    // The credit would cover 1001 on a double or 101 on a triple, so these two refusals come from
    // limits on a single position.
    expect_refused(1, {{"double_betvalues", stakes(100, {{0, 1001}})}});
    expect_refused(1, {{"tripple_betvalues_9", stakes(100, {{99, 101}})}});
    expect_refused(1, {{"single_betvalues", stakes(10, {{0, 10000}, {1, 1}})}});
    expect_refused(1, {{"single_betvalues", stakes(10, {{0, 5}, {1, -1}})}});
    expect_refused(1, {{"single_betvalues", stakes(9, {{0, 5}})}});

    // A post without lists and with a total of 0 is neither charged nor answered with a refusal.
    send("/index", "test1=" + Json({{"api_token", token}, {"uniqid", 1}, {"total_bet", 0}}).dump());
    EXPECT_THAT(messages(), IsEmpty());

    now = 115s;
    expect_refused(1, on_407);
}

TEST_F(PracticeTripleChance, TheSummaryAndTheUntakenMessagesStayShort) {
    greet();
    messages();
    result = 45;
    for (int round = 1; round <= 25; ++round) {
        post(round, {{"single_betvalues", stakes(10, {{5, 2}})}});
        now += 132s;
    }

    const Json summary = ask("gamesummary", "42");
    // The totals cover the 20 rounds listed, not all 25: 20 × 2 = 40 staked and 20 × 18 = 360 won.
    EXPECT_THAT(summary, Holds({{"status", true}, {"total_bet", 40}, {"total_won", 360}}));
    ASSERT_EQ(summary.at("data").size(), 20);
    // The newest round comes first. Comparing the dump also pins the types: the result is text,
    // the amounts are whole numbers.
    EXPECT_EQ(summary.at("data").front().dump(), R"({"game_id":25,"play":2,"result":"45","win":18})");
    // Of 25 rounds of undrained messages, just the latest one is kept.
    EXPECT_THAT(messages(), ElementsAre(Is("start_timer")));
}

}  // namespace
}  // namespace quorvel::practice
