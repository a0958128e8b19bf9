/*
 * Builds the numbered list of cells from the clips on the screen and keeps their looks in line
 * with the stakes. The constructor adds singles, the double window and then the triple windows,
 * and that order makes a position in cells_ equal to the cell number used elsewhere. Stakes is
 * given display() as its callback, while show_window(), mark_staked_tabs() and DisplayWin_no() set
 * looks that do not follow from one cell's stake alone.
 */
#include "games/triple_chance/board.h"

#include <algorithm>

#include "games/common/looks.h"
#include "shell/sound_bank.h"

namespace quorvel::triple_chance {
namespace {

constexpr int winning_cell = 3;
constexpr int staked_tab = 3;

std::vector<double> cell_caps() {
    std::vector<double> caps(cell_count);
    for (int cell = 0; cell < cell_count; ++cell) caps[cell] = kind_of(cell).maxvalue;
    return caps;
}

}  // namespace

// The callback holds this and reaches into cells_, which is still empty here. It must not run
// before the cells are added, and the board must stay at its address.
Board::Board(const Context& context)
    : stakes(context.login.game_balance, cell_caps(), [this](int index) { display(index); }) {
    const Visit& visit = context.visit;
    for (int digit = 0; digit < single_cell.count; ++digit) {
        cells_.push_back(&visit.get<Clip>("single_" + std::to_string(digit)));
    }
    add_window(visit.get("double_window"));
    for (int index = 0; index < triple_windows; ++index) {
        add_window(*triple_windows_.emplace_back(&visit.get("tripple_window_" + std::to_string(index))));
        Clip& tab = *tabs_.emplace_back(&visit.get<Clip>("tripple_select_" + std::to_string(index)));
        tab.get<Text>("no_txt").text = std::to_string(index) + "00";
        tab.hook(Pointer::press, [this, &context, index] {
            context.play(sound::clearbtSnd);
            // The order matters: show_window() sets every tab to lit or idle and so wipes the
            // marks, which are then put back.
            show_window(index);
            mark_staked_tabs();
        });
    }
    for (int index = 0; index < cell_count; ++index) cell(index).get<Text>("no_txt").text = string_no(index);
    show_window(0);
}

void Board::add_window(Node& window) {
    const int first = static_cast<int>(cells_.size());
    for (int i = 0; i < window_size; ++i) cells_.push_back(&window.get<Clip>("point_" + std::to_string(i)));
    // Row 3 covers the offsets 30 to 39 of the window, column 3 the offsets 3, 13, 23 up to 93.
    for (int i = 0; i < window_side; ++i) {
        shortcuts_.push_back(
            {&window.get<Clip>("tripple_row_" + std::to_string(i)), first + i * window_side, 1});
        shortcuts_.push_back(
            {&window.get<Clip>("tripple_column_" + std::to_string(i)), first + i, window_side});
    }
}

void Board::show_window(int index) {
    selected_index_ = index;
    for (int i = 0; i < triple_windows; ++i) {
        triple_windows_[i]->visible = i == index;
        tabs_[i]->show_look(i == index ? look::lit : look::idle);
    }
}

void Board::mark_staked_tabs() const {
    for (int i = 0; i < triple_windows; ++i) {
        const auto values = stakes.values().subspan(first_triple + i * window_size, window_size);
        // The selected tab keeps its lit look even if its window holds stakes. Marks are only
        // added here; taking them off is left to show_window().
        if (i != selected_index_ && std::ranges::max(values) > 0) tabs_[i]->show_look(staked_tab);
    }
}

// Overwrites any other look, the winning one included. An unstaked cell keeps its old amount text,
// which is rewritten when it is next staked.
void Board::display(int index) const {
    const double stake = stakes.value(index);
    cell(index).show_look(stake > 0 ? look::lit : look::idle);
    if (stake > 0) cell(index).get<Text>("value_txt").text = plain_number(stake);
}

void Board::rest_shortcuts_of_window(int first_cell) const {
    for (const Shortcut& shortcut : shortcuts_) {
        // Expects the first cell of a window; every row and column of that window starts within
        // the 100 cells from there.
        if (shortcut.first_cell >= first_cell && shortcut.first_cell < first_cell + window_size) {
            shortcut.clip->show_look(look::idle);
        }
    }
}

void Board::clear_all_fn() {
    stakes.clear();
    // Every clip is set directly, because a winning cell may carry its look without having a
    // stake.
    for (Clip* clip : cells_) clip->show_look(look::idle);
    for (const Shortcut& shortcut : shortcuts_) shortcut.clip->show_look(look::idle);
    // Keeps the same window in view and clears the staked marks from the tabs.
    show_window(selected_index_);
}

void Board::DisplayWin_no(const Digits& result) {
    const auto [hundreds, tens, units] = result;
    // Must come first, since the triple cell below is counted from the shown window. The result 4,
    // 0, 7 opens window 4 and marks 7, 07 and 407.
    show_window(hundreds);
    for (const int index : {first_single + units, first_double + 10 * tens + units,
                            first_cell_of_shown_window() + 10 * tens + units}) {
        cell(index).show_look(winning_cell);
    }
}

}  // namespace quorvel::triple_chance
