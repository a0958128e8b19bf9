#pragma once

#include <vector>

#include "games/common/stakes.h"
#include "games/triple_chance/cells.h"
#include "games/triple_chance/wire.h"
#include "platform/clip.h"
#include "shell/context.h"

namespace quorvel::triple_chance {

/// The cells with their stakes, in their windows, and the tabs that choose which triple window shows.
class Board {
public:
    /// A button that stands for one row or column of a window.
    struct Shortcut {
        Clip* clip;
        int first_cell;
        int stride;
    };

    explicit Board(const Context& context);

    Stakes stakes;

    Clip& cell(int index) const { return *cells_[index]; }
    const std::vector<Shortcut>& shortcuts() const { return shortcuts_; }
    int first_cell_of_shown_window() const { return first_triple + selected_index_ * window_size; }

    void show_window(int index);

    /// Marks the tabs of the windows that hold stakes.
    void mark_staked_tabs() const;

    /// Puts a cell on the look that its stake calls for.
    void display(int index) const;
    void rest_shortcuts_of_window(int first_cell) const;

    /// The board reset: it gives nothing back.
    void clear_all_fn();
    void DisplayWin_no(const Digits& result);

private:
    void add_window(Node& window);

    std::vector<Clip*> cells_;
    std::vector<Shortcut> shortcuts_;
    std::vector<Node*> triple_windows_;
    std::vector<Clip*> tabs_;
    int selected_index_ = 0;
};

}  // namespace quorvel::triple_chance
