/*
 * Plays the fun table on top of the shared steps, with the zoom deciding what a press does. When
 * betting opens with the zoom on, the first press enlarges the table and places no coin; later
 * presses place coins or take them back. When betting closes, the small layout returns, and with
 * the zoom on the spin enlarges the wheel until wheel_stopped has marked the number. placing_ and
 * highlight_.armed carry the betting state between the methods.
 */
#include "games/classic_roulette/fun_roulette.h"

#include "shell/sound_bank.h"

namespace quorvel::classic_roulette {
namespace {

constexpr int history_slots = 5;

Colour history_colour(PocketColour pocket) {
    if (pocket == PocketColour::red) return {0xFF0000};
    return pocket == PocketColour::green ? Colour{0x00CC00} : Colour{0xFFFFFF};
}

// The share of the stakes that rests on each number. A position's payout factor is 36 over its count of
// numbers.
std::string fixed_bet_calculation(const std::vector<double>& win_values) {
    // For example, 10 on a two-number position pays by factor 18 and adds 180 to the win value of
    // both numbers, and 180 / 36 gives each its 5. An empty input yields [].
    std::string list;
    for (const double win_value : win_values) {
        list += (list.empty() ? "\"" : ",\"") + two_decimals(win_value / 36) + '"';
    }
    return '[' + list + ']';
}

}  // namespace

FunRoulette::FunRoulette(const Context& context) : ClassicRoulette(context, fun_variant) {
    bet_ok_btn_.hook(Pointer::click, [this] {
        cycle_.bet_ok();
        context_.play(sound::bet_snd);
    });
    previous_btn_.hook(Pointer::click, [this] { previous_fn(); });
    cancel_bet_.hook(Pointer::press, [this] { cancel_bet_.show_look(look::on); });
    cancel_bet_.hook(Pointer::click, [this] { total_bet_canceling(); });
    context_.visit.released.hook([this] { cancel_bet_.show_look(look::idle); });
}

void FunRoulette::add_betting_fn() {
    ClassicRoulette::add_betting_fn();
    // With the zoom on, both flags are left as they are, and add_coin_fn sets them at the first
    // press.
    if (!zoom_.on()) highlight_.armed = placing_ = true;
}

void FunRoulette::remove_betting_fn() {
    ClassicRoulette::remove_betting_fn();
    highlight_.armed = placing_ = false;
    zoom_.removeZoomingFN();
}

void FunRoulette::add_coin_fn(int position) {
    if (zoom_.on()) {
        zoom_.big_view_fn();
        hide_result_markers();
    }
    highlight_.armed = true;
    // If the zoom was off when betting opened, placing_ is already true, and a press after
    // switching it on both enlarges the table and goes on to the coin.
    if (!std::exchange(placing_, true)) return;

    if (in_remove_mode()) return take_back(position);
    if (!can_afford_coin()) return cycle_.show_info("Score Insufficient");
    cycle_.show_info("You Can Either Make Bet Or Press BETOK Button");
    hide_result_markers();
    start_hold(position);
}

void FunRoulette::total_bet_canceling() {
    if (!cycle_.betting_open()) return;
    bet_ok_btn_.show_look(look::idle);
    stakes_.take_back_all();
    cycle_.show_amounts();
    add_betting_fn();
}

void FunRoulette::previous_fn() {
    withdraw_rebet();
    bet_ok_btn_.play();
    if (cycle_.rebet()) hide_result_markers();
}

void FunRoulette::add_bet_fields(Form& form) const {
    ClassicRoulette::add_bet_fields(form);
    form["fixed_bet_values"] =
        fixed_bet_calculation(variant_.table().win_values(stakes_.values(), classic_payout));
    form.erase("uid");
}

void FunRoulette::show_countdown(int remaining) {
    time_txt_.text = "0 : " + std::to_string(remaining);
}

void FunRoulette::countdown_ticked() {
    context_.play(sound::timer_snd);
}

void FunRoulette::end_betting_time() {
    cancel_bet_.show_look(look::idle);
    withdraw_rebet();
    hide_result_markers();
}

void FunRoulette::rotation_wait_began() {
    if (cycle_.won_amount() > 0) cycle_.show_info("Please Take The Winning Points");
}

void FunRoulette::rotate_wheel_fn() {
    ClassicRoulette::rotate_wheel_fn();
    hide_result_markers();
    diamond_.play();
    cycle_.show_info("For Amusement Only . No Cash Value");
    // begin_spin takes the zoom button's handler away and end_spin, called from wheel_stopped,
    // gives it back, so the two calls must stay paired.
    zoom_.begin_spin();
}

void FunRoulette::wheel_stopped() {
    const int number = cycle_.result().winNumber;
    Node& marker = colour_of(number) == PocketColour::green ? tip_0_ : tip_;
    // The marker and the number clips are both looked up under roulette_table, so the position can
    // be copied as it is.
    marker.position = positions_.number_clip(number).position;
    marker.visible = true;
    diamond_.stop();
    if (cycle_.result().winAmount == 0) context_.play(sound::lose_snd);
    // The text returns after the wheel has shrunk back; with the zoom off this callback does not
    // run.
    zoom_.end_spin([this] { cycle_.show_info(variant_.info_at_betting_entry); });
}

void FunRoulette::show_taken(const Take::Taken& taken) {
    ClassicRoulette::show_taken(taken);
    hide_result_markers();
}

void FunRoulette::history_fn(const History& history) {
    history.for_each_slot(history_slots, [this](int slot, const History::Entry& entry) {
        Text& text = screen_.get<Text>("hst_" + std::to_string(slot));
        text.text = entry.number ? label_of(*entry.number) : entry.text;
        text.style.colour = history_colour(entry.colour());
    });
}

}  // namespace quorvel::classic_roulette
