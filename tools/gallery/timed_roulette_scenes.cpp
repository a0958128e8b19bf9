/*
 * Plays the green and the blue timed roulette through a shared first round, then takes each to
 * screens of its own: a refusal, the rules and a network error for green, the neighbour bets and a
 * summary for blue. The shared round returns with betting open, so the scripts can stake at once.
 */
#include "games/common/tables/timed_roulettes.h"
#include "tools/gallery/script.h"

namespace quorvel::gallery {
namespace {

// Waits for the button to go before waiting for it to come. If betting is already open, this skips
// to the next opening instead of returning in the middle of one.
void wait_for_betting(harness::Rig& rig) {
    rig.wait_for([&] { return !rig.shown("Btn_neighbour"); });
    rig.wait_for([&] { return rig.shown("Btn_neighbour"); });
}

void play_a_round(harness::Rig& rig, const Shoot& shoot, const char* lobby_button,
                  const TimedVariant& variant) {
    rig.wait_until(20min);
    rig.enter(lobby_button);
    shoot("waiting");
    wait_for_betting(rig);
    rig.wait(8s);
    rig.click("coin12");
    for (const char* position :
         {"pt23", "pt23", "pt0", "split_8_11", "corner_19_20_22_23", "street_9", "line_1"}) {
        rig.click(position);
    }
    rig.click("coin15");
    rig.click("red", 3);
    rig.click("twelve_1");
    shoot("betting");

    rig.network.next_result = 23;
    // Counted from the entry at minute 20, not from the last click: a round_length of 60 would put
    // the picture at 21:00.7 and the result at 21:03.6.
    rig.wait_until(20min + variant.round_length * 1s + 700ms);
    shoot("spin");
    rig.wait(2900ms);
    shoot("result");
    wait_for_betting(rig);
    rig.wait(2s);
}

const Script green("green_roulette", [](harness::Rig& rig, const Shoot& shoot) {
    play_a_round(rig, shoot, "greenRoulette_icon", green_roulette);
    rig.click("coin17");
    rig.click("black", 2);
    shoot("refusal");

    rig.click("Game_Msg.Btn_Ok");
    rig.click("gamerules");
    shoot("rules");

    // From here the win request gets no answer, which brings up the network error.
    rig.network.hold("win");
    rig.wait_for([&] { return rig.shown("roulette_networkerror"); });
    shoot("network_error");
});

const Script blue("blue_roulette", [](harness::Rig& rig, const Shoot& shoot) {
    play_a_round(rig, shoot, "blueRoulette_icon", blue_roulette);
    rig.network.next_result.reset();
    rig.click("coin11");
    for (int round = 0; round < 12; ++round) {
        rig.click("corner_19_20_22_23");
        // The clicks on red run 1, 2, 3, 4 and start again, so the twelve rounds have stakes of
        // different sizes.
        rig.click("red", 1 + round % 4);
        wait_for_betting(rig);
    }
    rig.click("Btn_neighbour");
    rig.click("NB.nb_tier");
    shoot("neighbours");
    rig.click(blue_roulette.own("Btn_Info"));
    shoot("summary");
});

}  // namespace
}  // namespace quorvel::gallery
