#pragma once

#include "games/common/round_cycle.h"
#include "games/wheel/board.h"

namespace quorvel::wheel {

/// Fun Target's ways of staking and taking back: by touch, by the keypad, and by Tab and the type-in box.
class FunTargetBetting {
public:
    FunTargetBetting(const Context& context, Board& board, const CoinRack& rack, RoundCycle& cycle);

    void add_betting_fn() { cycle_.show_info("Your Minimum Bet Is 1"); }
    void remove_betting_fn();
    void offer_rebet() { previous_btn_.visible = true; }
    void end_betting_time();

private:
    void hook_positions();
    void add_coin_fn(int number);
    bool place_and_hold(int number);
    void stop_betting();
    bool place_one_coin(int number);
    void show_placed();
    void display_glow_fn(int number);
    void hide_glow_fn(int number);

    void rightClick_betRemove(int number);
    void specific_bet_canceling();
    void bet_canceling_fn();
    void previous_fn();
    void bet_keyboard();
    void rest_buttons();

    void keyBoard_fn(int code);
    void keydown_bet_fn(int code);
    void enter_pressed();
    void tab_bet_fn();
    void key_released(int code);
    void commit_typed_amount();
    double typed_amount() const;

    const Context& context_;
    Board& board_;
    Stakes& stakes_ = board_.stakes;
    const CoinRack& rack_;
    RoundCycle& cycle_;

    Node& screen_ = context_.visit.screen();
    Clip& bet_ok_btn_ = screen_.get<Clip>("fortune_bet_ok_btn");
    Clip& cancel_bet_ = screen_.get<Clip>("fortune_cancel_bet");
    Clip& cancel_spc_ = screen_.get<Clip>("fortune_cancel_spc");
    Node& previous_btn_ = screen_.get("fortune_previous_btn");
    Clip& diamond_ = screen_.get<Clip>("diamond");
    Node& addbalance_ = screen_.get("fortune_addbalance");
    TextInput& inputText_ = addbalance_.get<TextInput>("inputText");

    Task bet_timer_;
    PointerHandler stop_betting_ = [this] { stop_betting(); };
    int bet_point_ = 0;             // the number acted on last
    bool can_cancel_last_ = false;  // only a press arms it, never a key
    int tab_index_ = 0;
    bool typing_ = false;  // from Tab until Enter is let go, which may be after the box has closed
};

}  // namespace quorvel::wheel
