#include "tools/gallery/script.h"

namespace quorvel::gallery {
namespace {

// A name too long for any box, and figures of eight digits, on the screens that show a player's name.
const Script long_name("long_name", [](harness::Rig& rig, const Shoot& shoot) {
    rig.log_in("Maximiliane Featherstonehaugh-Wolfeschlegelsteinhausenberger");
    rig.enter_with("greenRoulette_icon", R"({"status": true, "credit": 98765432.5, "game_play": 812,
                                             "winNumber": -1, "history": [17, 0, 32], "time": 79})");
    rig.network.last("win").answer(R"({"status": true, "credit": 99999999, "winNumber": 32,
                                       "winAmount": 12345678.5, "history": [32, 17, 0, 32]})");
    rig.wait_for([&] { return !rig.text("Total_won_txt").empty(); }, 30s);
    shoot("green_roulette");

    rig.wait_for([&] { return rig.shown("home_btn"); });
    rig.click("home_btn");
    shoot("lobby");

    rig.click("Pellam_TripleChance");
    shoot("triple_chance");
});

}  // namespace
}  // namespace quorvel::gallery
