/*
 * Turns presses on the betting screen into stakes and keeps the amounts and tooltips in step with
 * them. The constructor hooks the cells, shortcuts, random picks and buttons once; hooks that
 * change stakes go through hook_while_open(), so set_open() decides whether they act. Coins are
 * booked by place(), first with stakes_ and then in coins_array_, except that a rebet writes that
 * history itself. Taking back a single coin reads the history from its end, so the two must agree
 * for a staked cell.
 */
#include "games/triple_chance/betting.h"

#include <numeric>

#include "games/common/looks.h"
#include "shell/sound_bank.h"

namespace quorvel::triple_chance {
namespace {

// Gives the offsets 0 to 9 from the first cell for a row (stride 1), and 0, 10, 20 up to 90 for a
// column (stride 10).
std::array<int, window_side> cells_of(const Board::Shortcut& shortcut) {
    std::array<int, window_side> cells{};
    for (int i = 0; i < window_side; ++i) cells[i] = shortcut.first_cell + i * shortcut.stride;
    return cells;
}

}  // namespace

Betting::Betting(const Context& context, Board& board, Step on_info)
    : context_(context),
      board_(board),
      rack_(screen_, "tripple_fun_coin_", triple_chance_coins, triple_chance_coins.front(),
            [this] { context_.play(sound::coin_clickSnd); }) {
    for (int cell = 0; cell < cell_count; ++cell) hook_cell(cell);
    // The hooks keep references to these entries, so the board's list must be complete by now and
    // must not grow later.
    for (const Shortcut& shortcut : board_.shortcuts()) hook_shortcut(shortcut);
    hook_random_picks("dbleRand_", double_random_picks, [] { return first_double; });
    hook_random_picks("tripleRand_", triple_random_picks,
                      [this] { return board_.first_cell_of_shown_window(); });

    const auto hook_button = [this](const char* name, Pointer kind, Step step) {
        hook_while_open(*buttons_.emplace_back(&screen_.get<Clip>(name)), kind,
                        [step = std::move(step)](Point) { step(); });
    };
    hook_button("tripple90_previous_btn", Pointer::click, [this] { previous_bet_fn(); });
    hook_button("triple90_clear_btn", Pointer::press, [this] { clear_all_fn(); });
    hook_button("triple90_double_btn", Pointer::press, [this] { double_bet_fn(); });
    hook_button("triple90_info_btn", Pointer::press, std::move(on_info));
    // Betting starts closed. This comes after the buttons are hooked, because set_open() sets the
    // look of those already in buttons_.
    remove_betting_fn();
    show_amounts();
}

// The flag is read when the event arrives, not when the hook is made, so opening and closing never
// has to add or remove hooks.
void Betting::hook_while_open(Node& control, Pointer kind, std::function<void(Point)> step) {
    control.hook(kind, [this, step = std::move(step)](const PointerEvent& event) {
        if (open_) step(event.at);
    });
}

void Betting::hook_cell(int cell) {
    Clip& clip = board_.cell(cell);
    hook_while_open(clip, Pointer::press, [this, cell](Point at) {
        if (rack_.coin_value() <= context_.login.game_balance) context_.play(sound::coin_snd);
        BettingfN(cell);
        show_amounts();
        show_cell_tooltip(cell, at);
    });
    hook_while_open(clip, Pointer::secondary_press, [this, cell](Point at) {
        context_.play(sound::click_sound);
        betRemoving_fn(cell);
        show_amounts();
        show_cell_tooltip(cell, at);
    });
    hook_while_open(clip, Pointer::over, [this, cell](Point at) { show_cell_tooltip(cell, at); });
    // Hooked without the open_ check, so leaving a cell still acts after betting has closed. A
    // cell that never showed a stake in the tooltip keeps whatever look it has.
    clip.hook(Pointer::out, [this, cell] {
        if (had_tooltip_[cell] && stakes_.value(cell) == 0) board_.display(cell);
        tooltip_.visible = false;
    });
}

void Betting::hook_shortcut(const Shortcut& shortcut) {
    hook_while_open(*shortcut.clip, Pointer::press, [this, &shortcut](Point at) {
        shortcut_bet_fn(shortcut);
        show_sum_tooltip(shortcut, at);
    });
    hook_while_open(*shortcut.clip, Pointer::secondary_press, [this, &shortcut](Point at) {
        shortcut_betRemoving(shortcut);
        show_sum_tooltip(shortcut, at);
    });
    hook_while_open(*shortcut.clip, Pointer::over,
                    [this, &shortcut](Point at) { show_sum_tooltip(shortcut, at); });
    shortcut.clip->hook(Pointer::out, [this] { tooltip_row_col_.visible = false; });
}

// The first cell comes from a function that is called at each press, so a triple pick goes to the
// window shown at that moment and not to the one shown at hooking.
void Betting::hook_random_picks(const std::string& prefix, std::span<const int> counts,
                                const std::function<int()>& first_cell) {
    for (const int count : counts) {
        Clip& button = screen_.get<Clip>(prefix + std::to_string(count));
        button.get<Text>("txt").text = std::to_string(count);
        button.hook(Pointer::over, [&button] { button.show_look(look::lit); });
        button.hook(Pointer::out, [&button] { button.show_look(look::idle); });
        hook_while_open(button, Pointer::press,
                        [this, first_cell, count](Point) { selectNumbersRandomly(first_cell(), count); });
    }
}

void Betting::add_betting_fn() {
    board_.show_window(0);
    set_open(true);
}

void Betting::remove_betting_fn() {
    tooltip_.visible = tooltip_row_col_.visible = false;
    set_open(false);
}

void Betting::set_open(bool open) {
    open_ = open;
    rack_.locked = !open;
    rack_.coin_display_fn(open);
    for (Clip* button : buttons_) button->show_look(open ? look::lit : look::idle);
}

void Betting::show_balance() const {
    screen_.get<Text>("tripple_balance_txt").text = two_decimals(context_.login.game_balance);
}

void Betting::show_amounts() const {
    screen_.get<Text>("tripple_total_bet_txt").text = plain_number(stakes_.total());
    show_balance();
}

// Returns whether the amount became part of the stake; the history grows only then. For a staked
// cell the history adds up to the stake: coins of 10 and 5 followed by a doubling give 10, 5, 15,
// and taking back then leaves 15, 10 and 0.
bool Betting::place(int cell, double amount) {
    // Other ways of emptying a cell leave its old coins behind, so they are dropped before the
    // first coin of a new stake.
    if (stakes_.value(cell) == 0) coins_array_[cell].clear();
    if (amount == 0 || stakes_.place(cell, amount) != Stakes::Placing::placed) return false;
    coins_array_[cell].push_back(amount);
    return true;
}

void Betting::BettingfN(int cell) {
    if (place(cell, rack_.coin_value())) total_win_txt_.text.clear();
}

// A winning cell of the round before is left alone.
void Betting::betRemoving_fn(int cell) {
    // A stake above zero also means that the history has an entry, which back() and pop_back()
    // below rely on.
    if (stakes_.value(cell) == 0 || board_.cell(cell).look() != look::lit) return;
    context_.play(sound::clear_sound);
    stakes_.take_back(cell, coins_array_[cell].back());
    coins_array_[cell].pop_back();
}

void Betting::shortcut_bet_fn(const Shortcut& shortcut) {
    // This asks only for more than one coin's worth of balance, not for ten. Each cell's coin is
    // then accepted or refused on its own, so a row or column can end up partly filled.
    if (context_.login.game_balance <= rack_.coin_value()) return;
    shortcut.clip->show_look(look::lit);
    context_.play(sound::coin_snd);
    for (const int cell : cells_of(shortcut)) BettingfN(cell);
    show_amounts();
}

void Betting::shortcut_betRemoving(const Shortcut& shortcut) {
    shortcut.clip->show_look(look::idle);
    context_.play(sound::clear_sound);
    // Takes the newest coin off each cell, whatever its size, and skips the empty ones. Two coins
    // on every cell therefore need two presses.
    for (const int cell : cells_of(shortcut)) betRemoving_fn(cell);
    show_amounts();
}

// A cell that refuses its coin still uses up its draw.
void Betting::selectNumbersRandomly(int first_cell, int count) {
    std::vector<int> pool(window_size);
    std::iota(pool.begin(), pool.end(), first_cell);
    board_.rest_shortcuts_of_window(first_cell);
    // The whole window is given back first, so a random pick replaces the stakes there instead of
    // adding to them. Drawing unstaked cells again also takes a leftover winning look off them.
    for (const int cell : pool) {
        stakes_.take_back(cell);
        board_.display(cell);
    }
    // Drawn cells leave the pool, so no cell comes up twice: three draws choose among 100, 99 and
    // 98 cells. The count must not exceed window_size, or the pool would run empty.
    for (int draw = 0; draw < count; ++draw) {
        const auto drawn =
            pool.begin() + context_.platform.device.random_below(static_cast<int>(pool.size()));
        BettingfN(*drawn);
        pool.erase(drawn);
    }
    context_.play(sound::coin_snd);
    show_amounts();
}

void Betting::previous_bet_fn() {
    // Works only on an empty board, so a rebet never mixes with coins already placed.
    if (stakes_.total() > 0 || !stakes_.rebet_fits()) return;
    context_.play(sound::click_sound);
    stakes_.rebet();
    // The single coins of the earlier round are not restored. A stake once built from 10 and 5
    // returns as one coin of 15, and one removal takes all of it.
    for (int cell = 0; cell < cell_count; ++cell) coins_array_[cell] = {stakes_.value(cell)};
    board_.mark_staked_tabs();
    total_win_txt_.text.clear();
    show_amounts();
}

// When the balance runs short, the cells that come first here are the ones that get doubled.
void Betting::double_bet_fn() {
    // An empty cell asks for an amount of 0, which place() refuses, so only staked cells change.
    // The added half counts as one coin in the history.
    const auto double_up = [this](int cell) { place(cell, stakes_.value(cell)); };
    for (int cell = first_single; cell < first_double; ++cell) double_up(cell);
    // Goes by position in the window: for i = 7 it doubles 07, then 007, 107 and so on to the last
    // triple window. The step works because the doubles fill exactly one window just before the
    // triples.
    for (int i = 0; i < window_size; ++i) {
        for (int cell = first_double + i; cell < cell_count; cell += window_size) double_up(cell);
    }
    context_.play(sound::click_sound);
    show_amounts();
}

void Betting::clear_all_fn() {
    context_.play(sound::click_sound);
    // Must come before the board reset, which empties the stakes without returning them to the
    // balance.
    stakes_.take_back_all();
    board_.clear_all_fn();
    show_amounts();
}

void Betting::show_cell_tooltip(int cell, Point at) {
    const double stake = stakes_.value(cell);
    tooltip_.visible = stake > 0;
    if (stake == 0) return;
    had_tooltip_.set(cell);
    // A staked cell that still has its winning look goes back to the lit one here.
    board_.display(cell);
    tooltip_.position = at;
    tooltip_.get<Text>("tool_no").text = string_no(cell);
    tooltip_.get<Text>("tool_play").text = plain_number(stake);
    tooltip_.get<Text>("tool_win").text = plain_number(stake * kind_of(cell).winvalue);
}

// It stands beside the pointer, on the side that has room.
void Betting::show_sum_tooltip(const Shortcut& shortcut, Point at) const {
    constexpr double distance = 50;
    // Columns flip to the left of the pointer earlier than rows. For a row, x = 1000 puts the
    // tooltip at 1050, while x = 1010 puts it at 960.
    const double turning_point = shortcut.stride == 1 ? 1000 : 700;
    double sum = 0;
    for (const int cell : cells_of(shortcut)) sum += stakes_.value(cell);
    tooltip_row_col_.visible = sum > 0;
    tooltip_row_col_.position = at + Point{at.x > turning_point ? -distance : distance, 0};
    tooltip_row_col_.get<Text>("tool_win").text = plain_number(sum);
}

}  // namespace quorvel::triple_chance
