#pragma once

#include <optional>

#include "games/common/coin_rack.h"
#include "games/wheel/board.h"
#include "shell/context.h"

namespace quorvel::wheel {

/// Titli Sorat's betting window: coins on pictures and groups of pictures, and the three ways of taking them
/// back.
class TitliBetting {
public:
    /// `coin_value` is the selection, which outlives the visit.
    TitliBetting(const Context& context, Board& board, int& coin_value, Step on_bet_ok);

    void add_betting_fn() { set_open(true); }
    void remove_betting_fn() { set_open(false); }
    void show_balance() const;
    void show_amounts() const;

private:
    void set_open(bool open);
    void hook_while_open(Node& control, Pointer kind, Step step);
    void place_coin_in_bets(int picture);
    void bet_canceling_fn();
    void specific_bet_canceling();
    void take_back(int picture);
    void light_stake_buttons(int look) const;

    const Context& context_;
    Board& board_;
    Node& screen_ = context_.visit.screen();
    Clip& bet_ok_btn_ = screen_.get<Clip>("titli_bet_ok_btn");
    Clip& cancel_bet_ = screen_.get<Clip>("titli_cancel_bet");
    Clip& cancel_spc_ = screen_.get<Clip>("titli_cancel_spc");
    CoinRack rack_;
    bool open_ = false;
    std::optional<int> bet_point_;  // the picture staked last
};

}  // namespace quorvel::wheel
