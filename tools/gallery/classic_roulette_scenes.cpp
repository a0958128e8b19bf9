/*
 * Plays one round on each of two roulette tables, from the first stakes to a win, and takes
 * pictures on the way. Both scripts share the entry, the spread of stakes and the end of the
 * round, and differ in the names of their controls. Virtual time is steered to fixed moments, so
 * the number of clicks before the spin does not shift its picture.
 */
#include "tools/gallery/script.h"

namespace quorvel::gallery {
namespace {

// Entering at 20:18 leaves 42 s of virtual time before minute 21, just after which the spin is
// shot. The result is fixed at 17, which stake_all_over backs with two clicks on pt17.
void enter_with_a_past(harness::Rig& rig, const char* lobby_button) {
    rig.wait_until(20min + 18s);
    rig.enter(lobby_button);
    rig.network.next_result = 17;
}

// The prefixes carry the difference between the tables: "roulette_table." and "pt17" make
// "roulette_table.pt17", while an empty table prefix leaves "pt17".
void stake_all_over(harness::Rig& rig, const std::string& table, const std::string& coin_prefix) {
    rig.click(coin_prefix + "5");
    for (const char* position : {"pt17", "pt17", "pt32", "split_8_11", "corner_19_20_22_23", "street_9",
                                 "line_1", "trio_1", "trio_2", "split_0_2"}) {
        rig.click(table + position);
    }
    rig.click(coin_prefix + "500");
    rig.click(table + "black", 3);
    rig.click(table + "column_2");
    rig.hover(table + "corner_26_27_29_30");
}

void play_to_a_win(harness::Rig& rig, const Shoot& shoot) {
    rig.click("Btn_neighbour");
    rig.hover("NB.nb34");
    shoot("neighbours");

    // With the pointer gone, no hover is left over in the pictures of the spin, at 21:02.5, and of
    // the win, at 21:05.
    rig.stage.pointer_leave();
    rig.wait_until(21min + 2500ms);
    shoot("spin");
    rig.wait(2500ms);
    shoot("win");
}

const Script fun("fun_roulette", [](harness::Rig& rig, const Shoot& shoot) {
    enter_with_a_past(rig, "Pellam_FunRoulette");
    rig.click("roulette_table.pt1");
    rig.wait(1s);
    stake_all_over(rig, "roulette_table.", "roulette_coin_");
    rig.wait(100ms);
    shoot("big_view");

    rig.click("roulWheelZoom");
    rig.wait(1s);
    rig.hover("roulette_table.split_2_37");
    shoot("betting");
    rig.click("roulWheelZoom");
    play_to_a_win(rig, shoot);
});

const Script european("european_roulette", [](harness::Rig& rig, const Shoot& shoot) {
    enter_with_a_past(rig, "PellamEuropeanRoulette_icon");
    stake_all_over(rig, "", "NewRoul_coin_");
    rig.wait(100ms);
    shoot("betting");
    play_to_a_win(rig, shoot);
});

}  // namespace
}  // namespace quorvel::gallery
