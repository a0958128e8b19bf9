/*
 * Runs one visit to a classic roulette table, joining the stakes, the coin rack, the wheel and the
 * round cycle. Presses on the table reach add_coin_fn, which a derived class answers with
 * start_hold or take_back, and both of these change stakes_. The cycle calls back into this class
 * to open and close betting, fill the bet form, take in the answer and start the wheel. The answer
 * must be held in cycle_ before the wheel starts, since rotate_wheel_fn and spin_step read the
 * winning number from there.
 */
#include "games/classic_roulette/classic_roulette.h"

#include "shell/sound_bank.h"

namespace quorvel::classic_roulette {

// cycle_ gets *this while the derived class is not yet built, so a virtual call made during
// construction would not reach the derived overrides. initial_conditions needs them for
// show_countdown and has to run afterwards.
ClassicRoulette::ClassicRoulette(const Context& context, const Variant& variant)
    : context_(context),
      variant_(variant),
      positions_(variant.table_clip.empty() ? screen_ : screen_.get(variant.table_clip), variant.table(),
                 context.platform.artwork, "coinsss"),
      stakes_(context.login.game_balance, std::vector(variant.table().size(), BetTable::stake_cap),
              [this](int position) { positions_.display_coins_fn(position, stakes_.value(position)); }),
      rack_(screen_, variant.coin_prefix, variant.coins, variant.coins.front(), [this] { coin_select_fn(); }),
      cycle_(context, variant.round, *this, stakes_, rack_),
      highlight_(positions_, variant.hand_over_positions, [this] { cycle_.show_info(""); }),
      neighbours_(screen_, variant.table(), [this](const auto& points) { neighbour_addCoin_fn(points); }) {
    neighbours_.light_neighbours_on_hover();
    hook_table();
    hook_buttons();
}

void ClassicRoulette::hook_table() {
    positions_.hook(Pointer::press, [this](int position) {
        if (cycle_.betting_open()) add_coin_fn(position);
    });
    positions_.hook(Pointer::secondary_press, [this](int position) {
        hold_.stop();
        if (cycle_.betting_open()) take_back(position);
    });
    positions_.hook(Pointer::out, [this](int position) {
        if (leaving_ends_hold_[position]) hold_.stop();
    });
    // The release is hooked on the visit, so a button let go outside the table still ends the
    // hold.
    context_.visit.released.hook([this] { hold_.stop(); });
}

void ClassicRoulette::hook_buttons() {
    // Remove mode is outside the coin lock.
    cancel_spc_.hook(Pointer::click, [this] {
        rack_.select(CoinRack::remove_mode);
        cancel_spc_.show_look(look::on);
    });
    screen_.get(variant_.round.take_btn).hook(Pointer::click, [this] { take_fn(); });
    screen_.get(variant_.exit_btn).hook(Pointer::click, [this] { cycle_.exit_fn(); });
}

void ClassicRoulette::initial_conditions(const Start& start) {
    wheel_.turn_to(start.bot_rotation_value);
    if (start.round.win_position) wheel_.rest_ball_on(*start.round.win_position);
    const auto state = cycle_.initial_conditions(start.round);
    show_countdown(cycle_.remaining());
    if (state == RoundCycle::EntryState::BETTING) cycle_.show_info(variant_.info_at_betting_entry);
    if (state == RoundCycle::EntryState::WIN_PENDING) cycle_.show_info(variant_.info_at_win_entry);
}

void ClassicRoulette::add_betting_fn() {
    neighbours_.open_betting();
}

void ClassicRoulette::remove_betting_fn() {
    neighbours_.close_betting();
    // place_one_coin does not ask whether betting is open, so a hold still running here would go
    // on trying to place coins.
    hold_.stop();
}

void ClassicRoulette::coin_select_fn() {
    cancel_spc_.show_look(look::idle);
    if (!variant_.coin_sound.empty()) context_.play(variant_.coin_sound);
}

void ClassicRoulette::place_one_coin(int position) {
    // The mode is checked here too, because the neighbour panel and the repeating hold come here
    // without asking for it. A refused coin leaves the amounts and the rebet offer alone and makes
    // no sound.
    if (in_remove_mode() || stakes_.place(position, rack_.coin_value()) != Stakes::Placing::placed) return;
    cycle_.show_amounts();
    withdraw_rebet();
    context_.play(sound::bet_snd);
    bet_ok_btn_.play();
}

void ClassicRoulette::start_hold(int position) {
    place_one_coin(position);
    leaving_ends_hold_[position] = variant_.sliding_off_ends_hold_at_once;
    hold_ = context_.visit.start_timer(hold_repeat_delay, Scheduler::without_end, [this, position] {
        place_one_coin(position);
        // From the first repeat on, leaving any position ends the hold. Until then the flag of the
        // pressed position follows the variant, so at the fun table a quick slide off it leaves
        // the hold running.
        leaving_ends_hold_.assign(stakes_.size(), true);
    });
}

void ClassicRoulette::neighbour_addCoin_fn(const std::vector<int>& BetPoints) {
    for (const int position : BetPoints) place_one_coin(position);
}

void ClassicRoulette::take_back(int position) {
    if (stakes_.value(position) > 0) {
        stakes_.take_back(position);
        cycle_.show_amounts();
    }
    if (stakes_.total() == 0) bet_ok_btn_.show_look(look::idle);
}

void ClassicRoulette::add_bet_fields(Form& form) const {
    form["roulette_win_values"] = comma_list(variant_.table().win_values(stakes_.values(), classic_payout));
}

void ClassicRoulette::completed_access_win_value(const Answer& answer, Duration /*remaining_when_asked*/) {
    RoundCycle::Result result{.winNumber = answer["winNumber"].whole_number(0, variant_.round.highest_number),
                              .winAmount = answer["winAmount"].amount(),
                              .bonus = answer["bonus"].numeric().value_or(0),
                              .history = History(answer["history"])};
    // Without a numeric rotation in the answer the wheel goes on from the angle it has.
    if (const auto rotation = answer["roulette_bot_rotation"].numeric()) wheel_.continue_from(*rotation);
    cycle_.hold(std::move(result));
}

void ClassicRoulette::rotate_wheel_fn() {
    wheel_.start(cycle_.result().winNumber);
    context_.play(sound::roul_wheel_start_snd);
    spin_ = context_.visit.each_frame([this] { spin_step(); });
}

void ClassicRoulette::spin_step() {
    show_spin_frame();
    if (wheel_.step()) return;

    spin_.stop();
    wheel_.rest_ball_on(cycle_.result().winNumber);
    // Silence comes before the end and win sounds, which it would otherwise cut off.
    context_.stop_all_sounds();
    context_.play(sound::roul_wheel_end_snd);
    if (cycle_.result().winAmount > 0) context_.play(sound::win_snd);
    // The derived table shows the result first, while the round is still unsettled; end_spin then
    // moves the cycle on.
    wheel_stopped();
    cycle_.end_spin();
}

void ClassicRoulette::take_fn() {
    if (!cycle_.take_fn()) return;
    cycle_.show_info(variant_.info_at_take);
    take_began();
}

void ClassicRoulette::show_taken(const Take::Taken& taken) {
    if (taken.winNumber) wheel_.rest_ball_on(*taken.winNumber);
}

}  // namespace quorvel::classic_roulette
