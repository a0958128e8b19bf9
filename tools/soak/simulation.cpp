/*
 * Plays one seed through two phases: random play under faults, then a recovery in which the client
 * must get back to a working round and the right balance. One Dice drives the player, the faults
 * and the network's draws, which makes the seed replayable. In the first phase, moves, faults and
 * time take turns, and the auditor is called after each with the kind of event that it was, since
 * only the network may replace the balance.
 */
#include "tools/soak/simulation.h"

#include "games/common/tables/wheel_games.h"
#include "platform/number_text.h"
#include "tools/soak/auditor.h"
#include "tools/soak/random_player.h"

namespace quorvel::soak {
namespace {

using harness::GameGuide;
using harness::Rig;

constexpr auto time_under_faults = 30min;
constexpr auto longest_request = 16s;

/// Lets time pass one event at a time, so that the auditor can tell the client's doings from the server's.
void pass_time(Rig& rig, Auditor& auditor, Duration duration) {
    const Instant end = rig.stage.now() + duration;
    while (rig.stage.now() < end) {
        const Instant arrival = rig.network.next_due().value_or(Instant::max());
        // Stops at whichever comes first. Over 200 ms with a client timer at 50 and an arrival at
        // 120, the stops are 50, 120 and 200.
        rig.stage.advance_to(std::min({end, arrival, rig.stage.next_due().value_or(end)}));
        auditor.after_time();
        // When a timer and an arrival fall together, the client's part is audited before the
        // network delivers.
        if (arrival > rig.stage.now()) continue;
        rig.network.run_due();
        auditor.after_network();
    }
}

void play_under_faults(Rig& rig, RandomPlayer& player, Dice& dice, Tally& tally) {
    Auditor auditor(rig, tally.rounds);
    // Lives only as long as this function, so the interference is lifted before recover starts.
    Faults faults(rig, dice, tally.faults);
    auditor.after_network();
    while (rig.stage.now() < time_under_faults) {
        player.act();
        auditor.after_input();
        if (faults.strike()) auditor.allow_repeated_post();
        auditor.after_network();
        pass_time(rig, auditor, dice.one_in(3) ? dice.up_to(6s) : dice.up_to(200ms));
    }
}

void wait_until_done(Rig& rig, const GameGuide& guide, const std::function<bool()>& attempt,
                     const char* otherwise) {
    const Instant deadline = rig.stage.now() + 5min;
    // The attempt comes before the first wait and then once a virtual second. Being thrown out of
    // the game fails at once, without waiting for the deadline.
    while (!attempt()) {
        rig.wait(1s);
        require(rig.screen() == guide.screen && rig.stage.now() < deadline, otherwise);
    }
}

void recover(Rig& rig, RandomPlayer& player, const GameGuide& guide) {
    rig.stage.lose_focus();
    rig.wait(longest_request);
    if (const GameGuide* stuck_in = harness::guide_to(rig.screen())) stuck_in->leave(rig);
    // A damaged login answer may have left a token that the server never gave; its refusal logs the player
    // out.
    for (int tries = 0; rig.screen() != Screen::fun_target; ++tries) {
        // Each pass makes one login or one entry. A refused entry, a login and a second entry take
        // three of the five.
        require(tries < 5, "the player cannot get back into a game");
        rig.screen() == Screen::login ? player.log_in() : rig.click("Pellam_FunTarget");
        rig.wait(1s);
    }
    harness::guide_to(Screen::fun_target)->leave(rig);
    // Whatever was left on other tables is settled by then.
    rig.wait(3min);

    // Titli Sorat keeps the coin that was chosen last.
    const bool can_afford_a_coin = rig.network.server_credit() >= std::ranges::max(titli_coins);
    rig.enter(guide.lobby_button);
    // Without credit for the dearest coin the stake is still tried once, but its failure is let
    // pass.
    wait_until_done(
        rig, guide, [&] { return guide.try_to_stake(rig) || !can_afford_a_coin; },
        "betting does not open again");
    // Drops the sounds gathered so far, so that an earlier result is not taken for this round's.
    rig.speaker.take();
    wait_until_done(
        rig, guide, [&] { return guide.result_heard(rig); }, "the round does not come to its result");
    guide.leave(rig);
    rig.wait(1s);
    require(rig.text("balance_txt") == plain_number(rig.network.server_credit()),
            "the lobby does not show the server's balance");
}

}  // namespace

void simulate(unsigned seed, Tally& tally) {
    Dice dice(seed);
    Rig rig;
    rig.device.random.seed(seed);
    // The network keeps a reference to dice, which is declared before rig and so outlives it.
    rig.network.draw = [&dice](int count) { return dice.below(count); };
    RandomPlayer player(rig, dice);
    play_under_faults(rig, player, dice, tally);
    recover(rig, player, dice.pick(harness::game_guides()));
}

}  // namespace quorvel::soak
