#include "games/classic_roulette/european_roulette.h"

#include <cmath>

#include "shell/sound_bank.h"

namespace quorvel::classic_roulette {
namespace {

constexpr int history_slots = 10;

int history_look(PocketColour pocket) {
    constexpr int black = 1, red = 2, zero = 3;
    if (pocket == PocketColour::green) return zero;
    return pocket == PocketColour::red ? red : black;
}

}  // namespace

EuropeanRoulette::EuropeanRoulette(const Context& context) : ClassicRoulette(context, european_variant) {
    bet_ok_btn_.hook(Pointer::click, [this] { cycle_.bet_ok(); });
    previous_btn_.hook(Pointer::click, [this] { previous_fn(); });
    context_.visit.key_down.hook([this](const KeyEvent& key) { keyBoard_fn(key); });
}

void EuropeanRoulette::add_betting_fn() {
    ClassicRoulette::add_betting_fn();
    highlight_.armed = true;
}

void EuropeanRoulette::remove_betting_fn() {
    ClassicRoulette::remove_betting_fn();
    highlight_.armed = false;
}

void EuropeanRoulette::add_coin_fn(int position) {
    if (in_remove_mode()) return take_back(position);
    if (can_afford_coin()) start_hold(position);
}

void EuropeanRoulette::previous_fn() {
    if (!rebet_offered() || !cycle_.rebet()) return;
    bet_ok_btn_.play();
    withdraw_rebet();
}

void EuropeanRoulette::keyBoard_fn(const KeyEvent& key) {
    if (key.code == key::space) return take_fn();
    if (key.code != key::enter) return;
    if (rebet_offered()) return previous_fn();
    cycle_.bet_ok();
}

void EuropeanRoulette::show_countdown(int remaining) {
    timer_.show_look(remaining);
    timer_.get<Text>("txt").text = std::to_string(remaining);
}

void EuropeanRoulette::end_betting_time() {
    withdraw_rebet();
    highlight_.put_all_out();
}

// The time is where the server's round stood when the ask reached it; the next round makes up half of how far
// that is from where ours stood when the ask went out. Counted from the poll second instead, the asks that go
// out later, after a take, a "wait" or the entry, would shorten round after round.
void EuropeanRoulette::completed_access_win_value(const Answer& answer, Duration remaining_when_asked) {
    const double time = answer["time"].numeric().value_or(0);
    ClassicRoulette::completed_access_win_value(answer, remaining_when_asked);
    if (time > TimeFix::round_length - closing_second && cycle_.remaining() < closing_second) {
        const double asked_at =
            TimeFix::round_length - std::chrono::duration<double>(remaining_when_asked).count();
        cycle_.time_fix().replace(std::ceil((asked_at - time) / 2));
    }
}

void EuropeanRoulette::rotate_wheel_fn() {
    ClassicRoulette::rotate_wheel_fn();
    center_.play();
}

void EuropeanRoulette::show_spin_frame() {
    cycle_.show_info(cycle_.staked() ? "REAL GAME!!!" : " FOR AMUSEMENT ONLY!");
}

void EuropeanRoulette::wheel_stopped() {
    center_.show_look(look::idle);
    if (cycle_.result().winAmount == 0 && cycle_.staked()) context_.play(sound::lose_snd);
    // A second play, together with the first, makes the ball's drop louder at this table.
    context_.play(sound::roul_wheel_end_snd);
    highlight_.armed = true;
}

void EuropeanRoulette::history_fn(const History& history) {
    history.for_each_slot(history_slots, [this](int slot, const History::Entry& entry) {
        Clip& clip = screen_.get<Clip>("Roulhst_" + std::to_string(slot));
        clip.show_look(history_look(entry.single_zero_colour()));
        clip.get<Text>("txt").text = entry.text;
    });
}

}  // namespace quorvel::classic_roulette
