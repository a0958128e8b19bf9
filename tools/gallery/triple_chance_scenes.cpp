/*
 * Plays Triple Chance for the gallery: a few staked rounds first, so that there is a past to show,
 * then a round with a fixed result, stakes of many kinds and a look through the information pages.
 * It ends by cutting the connection.
 */
#include "tools/gallery/script.h"

namespace quorvel::gallery {
namespace {

// Look 1 has to be seen before look 2, so a call made while betting is open waits for the next
// round's opening.
void wait_for_betting(harness::Rig& rig) {
    rig.wait_for([&] { return rig.look("triple90_info_btn") == 1; });
    rig.wait_for([&] { return rig.look("triple90_info_btn") == 2; });
}

const Script triple_chance("triple_chance", [](harness::Rig& rig, const Shoot& shoot) {
    rig.enter("Pellam_TripleChance");
    for (int round = 0; round < 5; ++round) {
        wait_for_betting(rig);
        rig.click("dbleRand_50");
    }
    wait_for_betting(rig);
    rig.wait(20s);
    // Set only after the five earlier rounds, so it decides just the one that is pictured.
    rig.network.next_result = 407;
    rig.click("tripleRand_10");
    rig.click("tripple_select_4");
    rig.click("tripleRand_20");
    rig.click("tripple_fun_coin_10");
    rig.click("double_window.tripple_column_7");
    rig.click("tripple_fun_coin_1000");
    rig.click("single_3");
    rig.click("double_window.point_52");
    rig.click("tripple_fun_coin_5");
    rig.click("tripple_window_4.point_7");
    rig.click("tripple_window_4.point_44", 3);
    shoot("betting");

    rig.click("triple90_info_btn");
    shoot("play_slip");
    rig.click("gameinfoMc.gameHistory_bt");
    rig.wait(1s);
    shoot("game_history");
    rig.click("gameinfoMc.rules_bt");
    shoot("rules");
    rig.click("gameinfoMc.closeBtn");

    // Waiting for what is shown, not for a set time, keeps these pictures right however long the
    // pages above took.
    rig.wait_for([&] { return rig.shown("blue_top"); });
    shoot("spin");
    rig.wait_for([&] { return rig.shown("wincoin1"); });
    rig.wait(700ms);
    shoot("big_win");

    rig.wait(3s);
    // The last link is the newest, the one still in use.
    rig.network.links.back().cut();
    shoot("network_error");
});

}  // namespace
}  // namespace quorvel::gallery
