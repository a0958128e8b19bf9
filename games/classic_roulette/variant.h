#pragma once

#include <span>
#include <string_view>

#include "games/common/round_cycle.h"
#include "games/common/tables/bet_table.h"
#include "games/common/tables/classic_roulette_stage.h"
#include "shell/game.h"

namespace quorvel::classic_roulette {

/// The names, texts and numbers in which the two classic roulettes differ.
struct Variant {
    Launch launch;
    RoundCycle::Variant round;

    const BetTable& (*table)();
    std::string_view table_clip;  ///< empty if the positions stand on the screen itself
    std::span<const int> coins;
    std::string_view coin_prefix, cancel_spc, previous_btn, exit_btn;
    std::string_view coin_sound;  ///< empty for none
    bool hand_over_positions;
    bool sliding_off_ends_hold_at_once;  ///< otherwise only once the hold has repeated

    ClassicWheel wheel;
    std::span<const double> bankstatus_array;  ///< for each result, the ball's start angle in radians
    bool ball_hidden_at_full_speed;

    std::string_view info_at_betting_entry, info_at_win_entry, info_at_take;
};

extern const Variant fun_variant;
extern const Variant european_variant;

}  // namespace quorvel::classic_roulette
