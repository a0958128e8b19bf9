/*
 * Holds the data that makes the shared roulette code into one table or the other. FunRoulette and
 * EuropeanRoulette pass their variant to the base, which keeps a reference to it, looks up its
 * nodes by these names and reads the winning number with round.highest_number as the upper bound.
 * The start angles are listed by result, so the list, the bet table and the highest number of a
 * variant have to change together.
 */
#include "games/classic_roulette/variant.h"

#include <array>

#include "shell/sound_bank.h"

namespace quorvel::classic_roulette {
namespace {

// Every spin carries the ball equally far, so where it starts decides the pocket over which it ends.
constexpr std::array<double, 38> fun_start_angles{
    207.5, 223,   207.29, 203.5, 225.5, 215.4, 206,   227.3, 230.4, 201.5, 223.5,  202,   211.4,
    204,   207.1, 203.35, 206.5, 221.5, 224.7, 205.5, 208.6, 212.4, 203,   225.7,  228.8, 223.6,
    208,   204.5, 220.2,  205,   214.4, 230.8, 208.8, 225.2, 228.3, 207,   228.95, 223.1};
// The angles run past a full turn: 40, for the result 2, is six turns and about 2.3 radians more.
// The 37 entries stand for the results 0 to 36 in order, so a new value must replace one in place
// and not shift the rest.
constexpr std::array<double, 37> european_start_angles{
    39,   112.05, 40,    0.95, 2,    36, 3,    38,    4.05, 12.19, 16.95, 10, 76,
    22.2, 81,     77.05, 74,   8.95, 0,  77.2, 18,    21,   94,    67.05, 11, 103,
    20,   110,    57,    19,   29,   12, 39.2, 111.9, 28,   95.05, 22.37};

}  // namespace

// sends_phpsessionid is set here and unreadable_start_logs_out at the other table; a field left
// out takes its default. A press held here outlasts a quick slide off the position until the hold
// has repeated once.
const Variant fun_variant{
    .launch = {.screen = Screen::fun_roulette,
               .lobby_button = "Pellam_FunRoulette",
               .game_id = "16",
               .sends_phpsessionid = true},
    .round = {.game_id = "16",
              .highest_number = double_zero,
              .info_txt = "roulette_info_txt",
              .balance_txt = "roulette_balance_txt",
              .total_bet_txt = "roulette_total_bet_txt",
              .total_won_txt = "roulette_total_won_txt",
              .bet_ok_btn = "roulette_bet_ok_btn",
              .take_btn = "roulette_take_btn",
              .count_up_tick = 50ms,
              .leaving_stops_sounds = false,
              .any_win_refusal_closes = true},
    .table = BetTable::with_double_zero,
    .table_clip = "roulette_table",
    .coins = fun_roulette_coins,
    .coin_prefix = "roulette_coin_",
    .cancel_spc = "roulette_cancel_spc",
    .previous_btn = "roulette_previous_btn",
    .exit_btn = "roulette_exit_btn",
    .coin_sound = sound::button_snd,
    .hand_over_positions = true,
    .sliding_off_ends_hold_at_once = false,
    .wheel = fun_roulette_wheel,
    .bankstatus_array = fun_start_angles,
    .ball_hidden_at_full_speed = false,
    .info_at_betting_entry = "Please Bet to Start Game . Minimum Bet = 1",
    .info_at_win_entry = "Congratulation!!! you Win.",
    .info_at_take = " You Can Either Make Bet Or Press BETOK Button",
};

// The highest number, 36, is also the last index of the 37 start angles. Here a hold ends as soon
// as the pointer leaves the pressed position, even before the first repeat.
const Variant european_variant{
    .launch = {.screen = Screen::european_roulette,
               .lobby_button = "PellamEuropeanRoulette_icon",
               .game_id = "19",
               .unreadable_start_logs_out = true},
    .round = {.game_id = "19",
              .highest_number = 36,
              .info_txt = "NewRoul_info_txt",
              .balance_txt = "NewRoulBalance_txt",
              .total_bet_txt = "NewRoul_total_bet_txt",
              .total_won_txt = "NewRoul_total_won_txt",
              .bet_ok_btn = "NewRoul_bet_ok_btn",
              .take_btn = "NewRoul_take_btn",
              .count_up_tick = 50ms,
              .leaving_stops_sounds = true,
              .any_win_refusal_closes = false},
    .table = BetTable::single_zero,
    .table_clip = "",
    .coins = european_roulette_coins,
    .coin_prefix = "NewRoul_coin_",
    .cancel_spc = "Newroulette_cancel_spc",
    .previous_btn = "NewRoul_previous_btn",
    .exit_btn = "NewRoul_exit_btn",
    .coin_sound = "",
    .hand_over_positions = false,
    .sliding_off_ends_hold_at_once = true,
    .wheel = european_roulette_wheel,
    .bankstatus_array = european_start_angles,
    .ball_hidden_at_full_speed = true,
    .info_at_betting_entry = "Your Minimum Bet is 1",
    .info_at_win_entry = "Please Take The Winning Points And Your Minimum Bet is 1",
    .info_at_take = "This is Bet Time",
};

}  // namespace quorvel::classic_roulette
