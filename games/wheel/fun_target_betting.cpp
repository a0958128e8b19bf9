/*
 * Turns pointer and key events into stakes on the board. Coins come from a press or a keypad
 * digit, and repeat on a timer while held; an amount can also be typed into a box that Tab moves
 * from number to number. Changes go through `stakes_`, after which the cycle shows the new amounts
 * and the buttons are lit or put to rest. The number last used is kept in `bet_point_`, which the
 * repeat and the single cancel both rely on.
 */
#include "games/wheel/fun_target_betting.h"

#include "shell/sound_bank.h"

namespace quorvel::wheel {

FunTargetBetting::FunTargetBetting(const Context& context, Board& board, const CoinRack& rack,
                                   RoundCycle& cycle)
    : context_(context), board_(board), rack_(rack), cycle_(cycle) {
    inputText_.digits_only = true;
    // Four digits allow up to 9999, more than the cap of 5000, so `key_released` trims what is too
    // high.
    inputText_.max_length = 4;
    hook_positions();
    bet_ok_btn_.hook(Pointer::click, [this] { bet_keyboard(); });
    cancel_bet_.hook(Pointer::click, [this] { bet_canceling_fn(); });
    cancel_spc_.hook(Pointer::click, [this] { specific_bet_canceling(); });
    previous_btn_.hook(Pointer::click, [this] { previous_fn(); });

    Visit& visit = context_.visit;
    visit.tab_moves_focus = false;
    visit.key_down.hook([this](const KeyEvent& key) { keyBoard_fn(key.code); });
    visit.key_up.hook([this](const KeyEvent& key) { key_released(key.code); });
    visit.released.hook(stop_betting_);
}

void FunTargetBetting::hook_positions() {
    const auto while_betting = [this](Pointer kind, void (FunTargetBetting::*step)(int)) {
        board_.hook(kind, [this, step](int number) {
            // Asked at each event, so the hooks can stay in place while betting opens and closes.
            if (cycle_.betting_open()) (this->*step)(number);
        });
    };
    while_betting(Pointer::press, &FunTargetBetting::add_coin_fn);
    while_betting(Pointer::secondary_press, &FunTargetBetting::rightClick_betRemove);
    while_betting(Pointer::over, &FunTargetBetting::display_glow_fn);
    // Not tied to open betting, so that a glow lit just before the close can still go out.
    board_.hook(Pointer::out, [this](int number) { hide_glow_fn(number); });
}

void FunTargetBetting::remove_betting_fn() {
    stop_betting();
    can_cancel_last_ = typing_ = addbalance_.visible = false;
    inputText_.text.clear();
    tab_index_ = 0;
    rest_buttons();
}

void FunTargetBetting::end_betting_time() {
    previous_btn_.visible = false;
    // Numbers without a stake go dark, including one that is lit only because the pointer is over
    // it.
    for (int number = 0; number < board_.size(); ++number) {
        if (stakes_.value(number) == 0) board_.position(number).show_look(look::idle);
    }
}

void FunTargetBetting::add_coin_fn(int number) {
    if (!place_and_hold(number)) return;
    // Leaving the number ends the hold; `stop_betting` takes this hook off again.
    board_.position(number).hook(Pointer::out, stop_betting_);
    can_cancel_last_ = true;
    cancel_spc_.play();
}

// Places the first coin at once and starts the repeat only if that worked, so a refused press
// leaves `bet_point_` alone. The first coin refused during the repeat ends it.
bool FunTargetBetting::place_and_hold(int number) {
    if (!place_one_coin(number)) return false;
    bet_point_ = number;
    bet_timer_ = context_.visit.start_timer(hold_repeat_delay, Scheduler::without_end, [this] {
        if (!place_one_coin(bet_point_)) return stop_betting();
        diamond_.show_look(look::idle);
    });
    return true;
}

// The pointer's leaving ends only the hold that its own press began.
void FunTargetBetting::stop_betting() {
    bet_timer_.stop();
    board_.position(bet_point_).unhook(Pointer::out, stop_betting_);
}

bool FunTargetBetting::place_one_coin(int number) {
    // While the amount box is open no coins can be placed.
    if (addbalance_.visible || stakes_.place(number, rack_.coin_value()) != Stakes::Placing::placed) {
        return false;
    }
    show_placed();
    context_.play(sound::bet_snd);
    return true;
}

void FunTargetBetting::show_placed() {
    cycle_.show_amounts();
    previous_btn_.visible = false;
    // The buttons light up only if something is staked.
    if (stakes_.total() == 0) return;
    bet_ok_btn_.play();
    cancel_bet_.play();
}

void FunTargetBetting::display_glow_fn(int number) {
    board_.position(number).show_look(look::on);
    board_.position(number).hand_pointer = true;
}

void FunTargetBetting::hide_glow_fn(int number) {
    Clip& position = board_.position(number);
    // A number that is playing its animation is not put back to idle when the pointer leaves.
    if (stakes_.value(number) == 0 && !position.playing()) position.show_look(look::idle);
    position.hand_pointer = false;
}

void FunTargetBetting::rightClick_betRemove(int number) {
    // Must come before `bet_point_` changes, because the hook to remove sits on the old number. It
    // also keeps a running hold from adding coins to the number being cleared.
    stop_betting();
    bet_point_ = number;
    stakes_.take_back(number);
    cycle_.show_amounts();
    if (stakes_.total() > 0) return;
    bet_ok_btn_.show_look(look::idle);
    cancel_bet_.show_look(look::idle);
}

void FunTargetBetting::specific_bet_canceling() {
    if (!can_cancel_last_ || stakes_.value(bet_point_) == 0) return;
    stakes_.take_back(bet_point_);
    cycle_.show_amounts();
    if (stakes_.total() == 0) rest_buttons();
    add_betting_fn();
}

void FunTargetBetting::bet_canceling_fn() {
    if (!cycle_.betting_open()) return;
    rest_buttons();
    stakes_.take_back_all();
    board_.redraw();
    cycle_.show_amounts();
    add_betting_fn();
}

void FunTargetBetting::previous_fn() {
    previous_btn_.visible = false;
    bet_ok_btn_.play();
    cancel_bet_.play();
    cycle_.rebet();
}

void FunTargetBetting::bet_keyboard() {
    cycle_.bet_ok();
    context_.play(sound::bet_snd);
}

void FunTargetBetting::rest_buttons() {
    for (Clip* button : {&bet_ok_btn_, &cancel_bet_, &cancel_spc_}) button->show_look(look::idle);
}

void FunTargetBetting::keyBoard_fn(int code) {
    // Any key ends a hold, so a new digit begins its own.
    stop_betting();
    if (cycle_.betting_open()) keydown_bet_fn(code);
    if (code == key::enter) enter_pressed();
}

void FunTargetBetting::keydown_bet_fn(int code) {
    if (!addbalance_.visible && context_.login.game_balance >= rack_.coin_value()) cycle_.show_amounts();
    // Keypad 0 to 9 stand for the numbers 0 to 9 directly.
    if (code >= key::keypad_0 && code <= key::keypad_9) place_and_hold(code - key::keypad_0);
    if (code == key::tab) tab_bet_fn();
}

// Outside the box, Enter repeats the previous bet if that is on offer and otherwise confirms the
// current one. Inside it, an amount above the balance hides the box but leaves `typing_` set, so
// that the release of the key can still clear the text.
void FunTargetBetting::enter_pressed() {
    if (!typing_) return previous_btn_.visible ? previous_fn() : bet_keyboard();
    if (typed_amount() > context_.login.game_balance) {
        addbalance_.visible = false;
        return;
    }
    board_.bet_txt(tab_index_).text = plain_number(stakes_.value(tab_index_));
    board_.position(tab_index_).show_look(look::on);
}

void FunTargetBetting::tab_bet_fn() {
    // Wraps from the last number to 0. The index starts from 0 after betting is removed, so the
    // first Tab then opens the box at number 1.
    tab_index_ = (tab_index_ + 1) % board_.size();
    addbalance_.position.x = board_.position(tab_index_).position.x;
    addbalance_.visible = typing_ = true;
    context_.visit.set_focus(&inputText_);
}

void FunTargetBetting::key_released(int code) {
    stop_betting();
    if (!typing_) return;
    // Enter may have closed the box on its way down; what the box held must not stay behind unseen.
    const bool closed_by_enter = code == key::enter && !addbalance_.visible;
    // Typing 5001 loses its last digit and leaves 500. An amount above the cap cannot be empty, so
    // there is always a character to remove.
    if (typed_amount() > Board::stake_cap && !closed_by_enter) return inputText_.text.pop_back();
    if (code == key::enter) commit_typed_amount();
}

// Runs when Enter is released, not when it goes down, and ends typing whether or not the box was
// still visible.
void FunTargetBetting::commit_typed_amount() {
    stakes_.place(tab_index_, typed_amount());
    inputText_.text.clear();
    addbalance_.visible = typing_ = false;
    show_placed();
}

double FunTargetBetting::typed_amount() const {
    // An empty or unreadable box counts as 0.
    return parse_number(inputText_.text).value_or(0);
}

}  // namespace quorvel::wheel
