/*
 * Turns presses on the board and its buttons into stakes, and back again, while betting is open.
 * The constructor hooks the controls once, behind a check of `open_`, so opening and closing the
 * window changes only flags and looks. A placed coin, a single withdrawal and a full cancel all
 * end in show_amounts, which redraws the total and the balance from the stakes and the login.
 */
#include "games/wheel/titli_betting.h"

#include "games/common/looks.h"
#include "games/common/tables/wheel_games.h"
#include "platform/number_text.h"
#include "shell/sound_bank.h"

namespace quorvel::wheel {
namespace {

struct Group {
    const char* button;
    std::array<int, 6> pictures;
};

// Odd and even go by the numbers that the player sees, which are one above the indexes.
constexpr std::array groups{
    Group{"titli_upper", {0, 1, 2, 3, 4, 5}},
    Group{"titli_lower", {6, 7, 8, 9, 10, 11}},
    Group{"titli_odd", {0, 2, 4, 6, 8, 10}},
    Group{"titli_even", {1, 3, 5, 7, 9, 11}},
};

}  // namespace

TitliBetting::TitliBetting(const Context& context, Board& board, int& coin_value, Step on_bet_ok)
    : context_(context),
      board_(board),
      rack_(screen_, "titli_coin_", titli_coins, coin_value, [this, &coin_value] {
          // Copied out on a change of coin, because the rack goes with the visit while the
          // caller's variable stays.
          coin_value = rack_.coin_value();
          context_.play(sound::button_snd);
      }) {
    for (int picture = 0; picture < board_.size(); ++picture) {
        hook_while_open(board_.position(picture), Pointer::press,
                        [this, picture] { place_coin_in_bets(picture); });
        hook_while_open(board_.position(picture), Pointer::secondary_click,
                        [this, picture] { take_back(picture); });
    }
    for (const Group& group : groups) {
        hook_while_open(screen_.get(group.button), Pointer::click, [this, &group] {
            // A refused coin does not end the loop, so a group may end up only partly staked.
            for (const int picture : group.pictures) place_coin_in_bets(picture);
        });
    }
    hook_while_open(bet_ok_btn_, Pointer::click, std::move(on_bet_ok));
    hook_while_open(cancel_bet_, Pointer::click, [this] { bet_canceling_fn(); });
    hook_while_open(cancel_spc_, Pointer::click, [this] { specific_bet_canceling(); });
    remove_betting_fn();
}

void TitliBetting::hook_while_open(Node& control, Pointer kind, Step step) {
    // The flag is read when the event comes, not when the hook is made, so one hook serves both
    // states.
    control.hook(kind, [this, step = std::move(step)] {
        if (open_) step();
    });
}

void TitliBetting::set_open(bool open) {
    open_ = open;
    rack_.locked = !open;
    light_stake_buttons(look::idle);
    for (const Group& group : groups) {
        screen_.get<Clip>(group.button).show_look(open ? look::lit : look::idle);
    }
}

void TitliBetting::show_balance() const {
    screen_.get<Text>("titli_balance_txt").text = two_decimals(context_.login.game_balance);
}

void TitliBetting::show_amounts() const {
    screen_.get<Text>("titli_total_bet_txt").text = plain_number(board_.stakes.total());
    show_balance();
}

void TitliBetting::place_coin_in_bets(int picture) {
    // A refused coin leaves the last picture, the buttons and the texts as they were, and makes no
    // sound.
    if (board_.stakes.place(picture, rack_.coin_value()) != Stakes::Placing::placed) return;
    bet_point_ = picture;
    light_stake_buttons(look::lit);
    context_.play(sound::bet_snd);
    show_amounts();
}

void TitliBetting::bet_canceling_fn() {
    board_.stakes.take_back_all();
    light_stake_buttons(look::idle);
    show_amounts();
}

void TitliBetting::specific_bet_canceling() {
    // The remembered picture can outlast its stake, after a full cancel or a new round, so its
    // stake is checked too.
    if (!bet_point_ || board_.stakes.value(*bet_point_) == 0) return;
    take_back(*bet_point_);
    cancel_spc_.show_look(look::idle);
}

void TitliBetting::take_back(int picture) {
    board_.stakes.take_back(picture);
    // With other stakes left, OK and cancel must stay usable.
    if (board_.stakes.total() == 0) light_stake_buttons(look::idle);
    show_amounts();
}

void TitliBetting::light_stake_buttons(int look) const {
    for (Clip* button : {&bet_ok_btn_, &cancel_bet_, &cancel_spc_}) button->show_look(look);
}

}  // namespace quorvel::wheel
