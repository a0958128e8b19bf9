/*
 * Takes the player's clicks and turns them into stakes, within the time that the round logic opens
 * with enableBetting_fn and closes with disableBetting_fn. A click on a position or a choice in
 * the neighbour panel ends in addCoin_fn, which places or removes by the value of coinValue_.
 * Stakes decides whether a placing is accepted and reports changed positions back, so that their
 * coins are redrawn. Closing leaves the stakes where they are; they go through take_back_all with
 * a refund or resetToZero_fn without one.
 */
#include "games/timed_roulette/betting.h"

#include <algorithm>

#include "platform/number_text.h"

namespace quorvel::timed_roulette {
namespace {

constexpr std::string_view placing_sound = "snd_roul_bet";
constexpr std::string_view button_sound = "click1";
constexpr Point off_screen{-500, -500};
// Relies on timed_coins listing its smallest coin first.
constexpr int lowest_coin = timed_coins.front().value;

}  // namespace

// Members are built in the order of their declaration, so positions exists before stakes asks for
// the table's size. The context parameter is used for these two because context_ is set after
// them.
Betting::Betting(const Context& context, const TimedVariant& variant)
    : positions(context.visit.screen(), BetTable::single_zero(), context.platform.artwork, "disp_coin",
                timed_table_coin_scale),
      stakes(context.login.game_balance, std::vector(positions.table().size(), BetTable::stake_cap),
             [this](int position) { positions.display_coins_fn(position, stakes.value(position)); }),
      context_(context),
      variant_(variant),
      neighbours_(
          screen_, positions.table(), [this](const auto& points) { addCoin_fn(points); },
          /*on_open=*/
          [this] {
              // In remove mode the numbers chosen in the panel would be taken off instead of
              // staked.
              if (coinValue_ == remove_mode) select_coin(lowest_coin);
          }) {
    hook_coins();
    hook_buttons();
    disableBetting_fn();
    show_balance();
}

void Betting::hook_coins() {
    for (const TimedCoin& coin : timed_coins) {
        // The reference stays valid in the handler because timed_coins lives as long as the
        // program.
        screen_.get(coin.name).hook(Pointer::press, [this, &coin] {
            if (open_) select_coin(coin.value);
        });
    }
    positions.hook(Pointer::click, [this](int position) {
        if (open_) addCoin_fn(std::array{position});
    });
    positions.hook(Pointer::secondary_press, [this](int position) {
        if (!open_) return;
        clrSingleCoin_fn(position);
        show_amounts();
    });
}

// Of these, only rebet can be in sight while betting is closed.
void Betting::hook_buttons() {
    remove_btn_.hook(Pointer::press, [this] { remove_Sel_coin(); });
    doubleUp_btn_.hook(Pointer::click, [this] { doubleUp_fn(); });
    clearAll_btn_.hook(Pointer::press, [this] { clearAllBets_fn(); });
    // The button can be seen after a spin while the table is still closed; rebet_armed_ makes such
    // a press do nothing.
    rebet_btn_.hook(Pointer::press, [this] {
        if (rebet_armed_) rebet_fn();
    });
    Game_Msg_.get("Btn_Ok").hook(Pointer::click, [this] { gameMsg_hide(); });
}

void Betting::enableBetting_fn() {
    open_ = true;
    reset_coin_val();
    show_amounts();
    info_txt_.text.clear();
    neighbours_.open_betting();
    // A re-sync that moves the clock back can open betting a second time, on the stakes of the first.
    if (stakes.total() > 0) return;
    // show_amounts has just written a total of 0 here; an empty table shows a blank instead.
    totalBets_text_.text.clear();
    if (stakes.rebet_fits()) rebet_btn_.visible = rebet_armed_ = true;
}

void Betting::disableBetting_fn() {
    open_ = rebet_armed_ = rebet_btn_.visible = false;
    info_txt_.text.clear();
    show_stake_buttons(false);
    neighbours_.close_betting();
}

// The value must be that of a coin in timed_coins, since the search result is used unchecked;
// remove_mode must not be passed.
void Betting::select_coin(int value) {
    coinValue_ = value;
    arrw_.position = screen_.get(std::ranges::find(timed_coins, value, &TimedCoin::value)->name).position;
}

void Betting::remove_Sel_coin() {
    // A second press in remove mode stores remove_mode itself as the last coin, which
    // reset_coin_val copes with.
    last_coin_val_ = std::exchange(coinValue_, remove_mode);
    arrw_.position = off_screen;
}

void Betting::reset_coin_val() {
    // If no real coin was remembered, last_coin_val_ is 0 and the maximum yields the lowest coin.
    if (coinValue_ == remove_mode) select_coin(std::max(last_coin_val_, lowest_coin));
}

void Betting::addCoin_fn(std::span<const int> targets) {
    // Emptying the table ends remove mode, which must not turn the rest of this bet into placings.
    const int coin = coinValue_;
    winval_timer_txt_.text.clear();
    for (const int position : targets) {
        if (coin == remove_mode) {
            clrSingleCoin_fn(position);
        } else {
            place_coin(position, coin);
        }
    }
    show_amounts();
}

void Betting::place_coin(int position, int coin) {
    switch (stakes.place(position, coin)) {
        case Stakes::Placing::over_balance: return refuse("Insufficient Balance");
        case Stakes::Placing::over_cap:
            return refuse("Maximum allowed bet is : " + plain_number(BetTable::stake_cap));
        case Stakes::Placing::placed: break;
    }
    info_txt_.text.clear();
    table_staked();
}

void Betting::refuse(const std::string& reason) const {
    // The text line keeps the reason after the box is closed, until a placing succeeds or betting
    // opens or closes.
    info_txt_.text = Game_Msg_.get<Text>("Msg").text = reason;
    Game_Msg_.visible = true;
}

void Betting::clrSingleCoin_fn(int position) {
    stakes.take_back(position);
    if (stakes.total() == 0) table_emptied();
}

void Betting::rebet_fn() {
    rebet_btn_.visible = false;
    // A rebet is laid on an empty table alone, never on top of other stakes, and the balance may
    // have changed since the button appeared.
    if (stakes.total() == 0 && stakes.rebet_fits()) {
        winval_timer_txt_.text.clear();
        stakes.rebet();
        table_staked();
    }
    show_amounts();
}

void Betting::doubleUp_fn() {
    context_.play(button_sound);
    // Positions are doubled one by one from 0 upwards, so a short balance favours the low ones.
    // The outcome of place is not looked at: a refused position brings up no message.
    for (int position = 0; position < stakes.size(); ++position) {
        stakes.place(position, stakes.value(position));
    }
    show_amounts();
}

void Betting::clearAllBets_fn() {
    context_.play(button_sound);
    take_back_all();
}

// The refund has to come first, because resetToZero_fn drops the stakes without giving anything
// back.
void Betting::take_back_all() {
    stakes.take_back_all();
    resetToZero_fn();
    totalBets_text_.text.clear();
}

void Betting::resetToZero_fn() {
    stakes.clear();
    winval_timer_txt_.text.clear();
    table_emptied();
    show_balance();
}

void Betting::table_staked() const {
    context_.play(placing_sound);
    rebet_btn_.visible = false;
    show_stake_buttons(true);
}

// Also ends remove mode, as nothing is left to remove. It shows rebet without arming it, since it
// runs after a spin too.
void Betting::table_emptied() {
    show_stake_buttons(false);
    if (stakes.rebet_fits()) rebet_btn_.visible = true;
    reset_coin_val();
}

void Betting::show_stake_buttons(bool shown) const {
    doubleUp_btn_.visible = remove_btn_.visible = clearAll_btn_.visible = shown;
}

void Betting::show_balance() const {
    screen_.get<Text>(variant_.own("balance_txt")).text = plain_number(context_.login.game_balance);
}

void Betting::show_amounts() const {
    totalBets_text_.text = plain_number(stakes.total());
    show_balance();
}

}  // namespace quorvel::timed_roulette
