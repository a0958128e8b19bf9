/*
 * Exercises betting in the triple chance game through clicks, checking the stakes on its single,
 * double and triple windows, the post sent to the server and the info popup. Stakes are remembered
 * in the order they were placed, and taking back, doubling and shortcuts work through them one by
 * one. The balance limits each step, so several tests enter with just enough credit to run out
 * halfway.
 */
#include "tests/games/triple_chance/triple_rig.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using TripleBetting = TripleRig;

TEST_F(TripleBetting, ThePostHasItsListsOnlyWithStakes) {
    enter_at(11);
    // The first message sent over the link carries the identifiers that the later post must
    // repeat.
    const auto token = nlohmann::json::parse(network.links.back().sent.at(0));
    wait(1s);
    EXPECT_EQ(network.last("index").url, "http://games.example:2003/index");
    nlohmann::json expected{{"hello", "values"},
                            {"api_token", token["api_token"]},
                            {"total_bet", 0},
                            {"uniqid", 9876},
                            {"current_balance", 100},
                            {"uid", 1},
                            {"agent_id", token["agent_id"]},
                            {"stock_id", token["stock_id"]}};
    EXPECT_EQ(last_post(), expected);
    EXPECT_EQ(token["hello"], "initial_start");

    // The second entry is expected to post the same identifiers, so `expected` is extended rather
    // than built anew.
    click("close_triple");
    enter_at(11);
    click("tripple_fun_coin_5");
    click("tripple_select_3");
    click("tripple_window_3.point_5");
    wait(1s);
    expected["total_bet"] = 5;
    expected["current_balance"] = 95;
    // Once anything is staked, the lists for the single, double and ten triple windows are sent in
    // full, with zeros for cells without a stake.
    expected["single_betvalues"] = std::vector(10, 0);
    expected["double_betvalues"] = std::vector(100, 0);
    for (int window = 0; window < 10; ++window) {
        expected["tripple_betvalues_" + std::to_string(window)] = std::vector(100, 0);
    }
    expected["tripple_betvalues_3"][5] = 5;
    EXPECT_EQ(last_post(), expected);
}

TEST_F(TripleBetting, TheSecondaryButtonTakesCoinsBackNewestFirst) {
    enter_at(100);
    const std::string cell = "double_window.point_7";
    for (const char* coin : {"tripple_fun_coin_10", "tripple_fun_coin_5"}) {
        click(coin);
        click(cell);
    }
    // The stake goes from 10 + 5 to 30, and the doubling counts as one coin of 15. The clicks
    // therefore leave 15, then 10, then nothing.
    click("triple90_double_btn");
    for (const char* left : {"15", "10"}) {
        right_click(cell);
        EXPECT_EQ(stake_on(cell), left);
    }
    // The possible win is 90 times the 10 points left.
    EXPECT_THAT((std::vector{text("tooltip.tool_no"), text("tooltip.tool_play"), text("tooltip.tool_win")}),
                ElementsAre("07", "10", "900"));
    right_click(cell);
    EXPECT_EQ(balance(), "100.00");
    EXPECT_FALSE(shown("tooltip"));
}

TEST_F(TripleBetting, ShortcutsAndDoubleUpServeTheirCellsInOrder) {
    enter_at(100, 7);
    // With 7 points and a coin of 2, the column gets as far as cells 03, 13 and 23; the last point
    // does not cover 33.
    click("double_window.tripple_column_3");
    EXPECT_THAT((std::vector{stake_on("double_window.point_23"), stake_on("double_window.point_33")}),
                ElementsAre("2", ""));
    EXPECT_EQ(text("tooltip_row_col.tool_win"), "6");
    right_click("double_window.tripple_row_2");
    EXPECT_EQ(total(), "4");

    click("close_triple");
    // Four stakes of 2 leave 4 points, enough to double two cells. The first two clicked get them,
    // so the order of clicks decides and not the kind of window: the double cell comes third and
    // stays at 2.
    enter_at(100, 12);
    const std::vector<std::string> in_order{"single_9", "tripple_window_0.point_0", "double_window.point_1",
                                            "tripple_window_0.point_1"};
    for (const auto& cell : in_order) click(cell);
    click("triple90_double_btn");
    EXPECT_THAT((std::vector{stake_on(in_order[0]), stake_on(in_order[1]), stake_on(in_order[2])}),
                ElementsAre("4", "4", "2"));
}

TEST_F(TripleBetting, ARandomPickReplacesTheStakesOfItsWindowOnly) {
    enter_at(100, 1000);
    click("single_1");
    // The second pick replaces the first, so the total is 2 + 75 * 2 + 100 * 2 = 352 and not 502.
    click("dbleRand_75", 2);
    click("tripleRand_100");
    EXPECT_EQ(total(), "352");
    click("tripple_fun_coin_500");
    // Five cells at 500 cost more than the credit. The old 200 points of this window are still
    // taken off, but no part of the new pick is placed, though one coin would fit.
    click("tripleRand_5");
    EXPECT_EQ(total(), "152");
    click("triple90_clear_btn");
    EXPECT_EQ(balance(), "1000.00");
}

TEST_F(TripleBetting, ThePopupPagesThroughThePlaySlipAndListsTheSummary) {
    enter_at(100);
    click("tripple_select_3");
    // Stakes the ten cells 300 to 309; two steps to the right reach the last of them, with the
    // slots after it empty.
    click("tripple_window_3.tripple_row_0");
    click("triple90_info_btn");
    const std::string slip = "gameinfoMc.playslip_mc.";
    click(slip + "triple_right", 2);
    EXPECT_THAT((std::vector{text(slip + "triple_no1"), text(slip + "triple_win1"), text(slip + "triple_no2"),
                             text(slip + "single_no0")}),
                ElementsAre("309", "1800", "", ""));
    click(slip + "triple_left", 2);
    EXPECT_EQ(text(slip + "triple_no0"), "300");

    click("gameinfoMc.gameHistory_bt");
    // Strings and numbers are mixed on purpose, and the second row has only a result; both rows
    // are still listed.
    network.last("gamesummary").answer(R"({"status": 1, "total_won": "90", "total_bet": 4,
        "data": [{"game_id": 5, "play": "4", "win": 90, "result": "7"}, {"result": 45}]})");
    const std::string rows = "gameinfoMc.summary_grid.rows.content.";
    EXPECT_THAT((std::vector{text(rows + "0.triple90_history_result"),
                             text(rows + "1.triple90_history_result"), text("gameinfoMc.total_won_txt")}),
                ElementsAre("007", "45", "Total win : 90"));

    click("gameinfoMc.gameHistory_bt");
    // The list is cut at 1000 rows, and entries that are not objects count as rows too.
    network.last("gamesummary").answer(nlohmann::json{{"status", 1}, {"data", std::vector(2000, 0)}}.dump());
    EXPECT_EQ(get("gameinfoMc.summary_grid.rows.content").children().size(), 1000);
}

TEST_F(TripleBetting, ThePopupShieldsTheBoardButNotTheExits) {
    for (const char* exit : {"close_triple", "close_tripple_game", "triple_backtolobby"}) {
        enter_at(100);
        click("triple90_info_btn");
        // The open popup keeps this click from the board, so nothing is staked, while each of the
        // three exits still leads to the lobby.
        click("double_window.point_0");
        EXPECT_EQ(total(), "0");
        click(exit);
        ASSERT_EQ(screen(), Screen::lobby) << exit;
    }
}

}  // namespace
}  // namespace quorvel
