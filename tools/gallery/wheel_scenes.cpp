/*
 * Plays a winning round on each of two wheel games, with the result and the draws fixed so that
 * the pictures come out the same each time. Stakes are placed after a shared entry, and the later
 * scenes are reached by absolute virtual times.
 */
#include "tools/gallery/script.h"

namespace quorvel::gallery {
namespace {

void enter_for_a_joker_round(harness::Rig& rig, const char* lobby_button, int result) {
    rig.wait_until(20min + 18s);
    rig.enter(lobby_button);
    rig.network.next_result = result;
    // Picks the last of the choices whatever their number: 3 for a count of 4.
    rig.network.draw = [](int count) { return count - 1; };
}

const Script fun_target("fun_target", [](harness::Rig& rig, const Shoot& shoot) {
    enter_for_a_joker_round(rig, "Pellam_FunTarget", 7);
    rig.click("fortune_coin_50");
    rig.click("fortune_bet7", 3);
    rig.click("fortune_bet4");
    rig.click("fortune_coin_1000");
    rig.click("fortune_bet0");
    rig.wait(100ms);
    shoot("betting");

    rig.hit_key(key::tab);
    rig.hit_key(key::tab);
    rig.type("fortune_addbalance.inputText", "250");
    shoot("type_in");

    // Enter closes the typing before the spin is shot at 21:02; the win follows at 21:05.1.
    rig.hit_key(key::enter);
    rig.wait_until(21min + 2s);
    shoot("spin");
    rig.wait(3100ms);
    shoot("win");
});

const Script titli_sorat("titli_sorat", [](harness::Rig& rig, const Shoot& shoot) {
    enter_for_a_joker_round(rig, "Pellam_Sorat", 6);
    rig.click("titli_coin_20");
    rig.click("titli_odd");
    rig.click("titli_coin_500");
    rig.click("titli_bet11");
    rig.stage.pointer_leave();
    shoot("betting");

    rig.wait_until(20min + 57s);
    shoot("cheer_girl");
    // The waits add up from 20:57: the chase is shot at 21:01.21 and the win at 21:07.21.
    rig.wait(4210ms);
    shoot("chase");
    rig.wait(6s);
    shoot("win");
});

}  // namespace
}  // namespace quorvel::gallery
