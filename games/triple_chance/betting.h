#pragma once

#include <bitset>
#include <vector>

#include "games/common/coin_rack.h"
#include "games/triple_chance/board.h"

namespace quorvel::triple_chance {

/// The betting window: coins on cells, rows, columns and random picks, the ways of taking them back, and the
/// tooltips that say what they could win.
class Betting {
public:
    Betting(const Context& context, Board& board, Step on_info);

    bool open() const { return open_; }
    void add_betting_fn();
    void remove_betting_fn();
    void show_balance() const;
    void show_amounts() const;

private:
    using Shortcut = Board::Shortcut;

    void hook_while_open(Node& control, Pointer kind, std::function<void(Point at)> step);
    void hook_cell(int cell);
    void hook_shortcut(const Shortcut& shortcut);
    void hook_random_picks(const std::string& prefix, std::span<const int> counts,
                           const std::function<int()>& first_cell);
    void set_open(bool open);

    bool place(int cell, double amount);
    void BettingfN(int cell);
    void betRemoving_fn(int cell);
    void shortcut_bet_fn(const Shortcut& shortcut);
    void shortcut_betRemoving(const Shortcut& shortcut);
    void selectNumbersRandomly(int first_cell, int count);
    void previous_bet_fn();
    void double_bet_fn();
    void clear_all_fn();

    void show_cell_tooltip(int cell, Point at);
    void show_sum_tooltip(const Shortcut& shortcut, Point at) const;

    const Context& context_;
    Board& board_;
    Stakes& stakes_ = board_.stakes;
    Node& screen_ = context_.visit.screen();
    Node& tooltip_ = screen_.get("tooltip");
    Node& tooltip_row_col_ = screen_.get("tooltip_row_col");
    Text& total_win_txt_ = screen_.get<Text>("tripple_total_win_txt");
    CoinRack rack_;
    std::vector<Clip*> buttons_;
    bool open_ = false;
    std::bitset<cell_count> had_tooltip_;

    /// For each cell, the amounts that make up its stake, newest last. Those of an empty cell are stale.
    std::vector<std::vector<double>> coins_array_{cell_count};
};

}  // namespace quorvel::triple_chance
