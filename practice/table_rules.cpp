/*
 * Builds the fixed descriptions of six games: round timing, number of stakes and their cap, the
 * payout, and the keys of each answer. An answer is described as data, each entry pairing a wire
 * key with the member of Facts that it carries. The helpers supply what several games share, and
 * one builder for each family or game puts them together. The stakes, the stake keys and the
 * payout must agree on one order, since they meet only by index. table_rules builds the whole set
 * once and hands out the same list from then on.
 */
#include "practice/table_rules.h"

#include "games/common/tables/bet_table.h"

namespace quorvel::practice {
namespace {

using namespace std::chrono_literals;

constexpr int strip_length = 10;
constexpr int timed_strip_length = 13;

constexpr int fun_target_numbers = 10;
constexpr int titli_pictures = 12;
constexpr double wheel_stake_cap = 5000;
constexpr double wheel_factor = 10;

// The returned function keeps a reference to the table but a copy of the factor, so the table must
// outlive the rules and all their copies. It works out the wins for the whole table and then picks
// one by index, which is why the result must lie below the table's number count.
auto roulette_payout(const BetTable& table, PayoutFactor factor) {
    return [&table, factor](const Stakes& stakes, int result) {
        return table.win_values(stakes, factor)[result];
    };
}

// Only the stake on the drawn number wins: with 30 on number 4 and 20 on number 7, a draw of 4
// returns 30 * 10 = 300 and the 20 are lost. The result indexes the stakes directly, so a wheel
// needs as many stakes as it has results.
double wheel_payout(const Stakes& stakes, int result) {
    return stakes[result] * wheel_factor;
}

// The keys follow the order of the table's positions, because a stake and its key are matched by
// index alone.
std::vector<std::string> position_keys(const BetTable& table) {
    std::vector<std::string> keys;
    for (const BetPosition& position : table.positions()) keys.push_back(position.wire_key());
    return keys;
}

// A count of 10 gives bet0_value to bet9_value.
std::vector<std::string> number_keys(int count) {
    std::vector<std::string> keys(count);
    for (int number = 0; number < count; ++number) keys[number] = "bet" + std::to_string(number) + "_value";
    return keys;
}

// The list is taken by value, so a game passes in its own keys and gets them back with the shared
// ones behind them.
AnswerKeys win_keys_with(AnswerKeys keys) {
    keys.insert(keys.end(),
                {{"winNumber", &Facts::result}, {"winAmount", &Facts::win}, {"history", &Facts::history}});
    return keys;
}

// Even an empty list comes back with four keys, so has_take is true for any game whose take keys
// pass through here.
AnswerKeys take_keys_with(AnswerKeys keys) {
    keys.insert(keys.end(), {{"balance", &Facts::credit},
                             {"game_play", &Facts::round},
                             {"winNumber", &Facts::result},
                             {"history", &Facts::history}});
    return keys;
}

// Result count, stake count and stake keys all come from the table, so the same builder serves the
// wheels with one zero and with two. The game id is only viewed, so it must be a text that lasts,
// such as a literal.
TableRules classic_roulette(std::string_view game_id, const BetTable& table) {
    return {
        .rounds = {.game_id = game_id,
                   .length = 60s,
                   .result_count = table.number_count(),
                   .history_length = strip_length},
        .stake_count = table.size(),
        .stake_cap = BetTable::stake_cap,
        .payout = roulette_payout(table, classic_payout),
        .start_keys = {{"credit", &Facts::credit},
                       {"game_play", &Facts::round},
                       {"roulette_time", &Facts::elapsed},
                       {"roulette_history", &Facts::history},
                       {"roulette_total_bet", &Facts::total_bet},
                       {"roulette_won_amount", &Facts::win},
                       {"win_position", &Facts::result},
                       {"bot_rotation_value", &Facts::wheel_angle}},
        .stake_keys = position_keys(table),
        .win_keys = win_keys_with({{"bonus", &Facts::multiplier},
                                   {"roulette_bot_rotation", &Facts::wheel_angle},
                                   {"time", &Facts::elapsed}}),
        .take_keys = take_keys_with({}),
    };
}

// The take keys stay empty, so has_take is false and a win is credited without a request from the
// player. The start answer sends no_result, -1 by default, under the key that carries the drawn
// number in the win answer.
TableRules timed_roulette(std::string_view game_id, std::chrono::seconds length) {
    const BetTable& table = BetTable::single_zero();
    return {
        .rounds = {.game_id = game_id,
                   .length = length,
                   .result_count = table.number_count(),
                   .history_length = timed_strip_length},
        .stake_count = table.size(),
        .stake_cap = BetTable::stake_cap,
        .payout = roulette_payout(table, timed_payout),
        .start_keys = {{"credit", &Facts::credit},
                       {"game_play", &Facts::round},
                       {"time", &Facts::elapsed},
                       {"history", &Facts::history},
                       {"winNumber", &Facts::no_result}},
        .win_keys = win_keys_with({{"credit", &Facts::credit}, {"bonus", &Facts::multiplier}}),
    };
}

RoundRules wheel_rounds(std::string_view game_id, int result_count) {
    return {.game_id = game_id,
            .length = 60s,
            .result_count = result_count,
            .history_length = strip_length,
            .has_joker = true};
}

// One constant sets the results, the stakes and the stake keys, which keeps the index in
// wheel_payout within the list. The win answer carries the result twice, under a shared key and
// under one of the game's own.
TableRules fun_target() {
    return {
        .rounds = wheel_rounds("18", fun_target_numbers),
        .stake_count = fun_target_numbers,
        .stake_cap = wheel_stake_cap,
        .payout = wheel_payout,
        .start_keys = {{"credit", &Facts::credit},
                       {"game_play", &Facts::round},
                       {"fortune_time", &Facts::elapsed},
                       {"fortune_history", &Facts::history},
                       {"fortune_total_bet", &Facts::total_bet},
                       {"fortune_won_amount", &Facts::win},
                       {"win_position", &Facts::result},
                       {"fortune_joker", &Facts::multiplier}},
        .stake_keys = number_keys(fun_target_numbers),
        .win_keys =
            win_keys_with({{"fortune_joker", &Facts::multiplier}, {"fortune_finalposition", &Facts::result}}),
        .take_keys = take_keys_with({{"fortune_joker", &Facts::multiplier}}),
    };
}

// Unlike the other wheel, this one names its round play_id, lists no stake keys and has no take.
TableRules titli_sorat() {
    return {
        .rounds = wheel_rounds("51", titli_pictures),
        .stake_count = titli_pictures,
        .stake_cap = wheel_stake_cap,
        .payout = wheel_payout,
        .start_keys = {{"credit", &Facts::credit},
                       {"play_id", &Facts::round},
                       {"fortune_time", &Facts::elapsed},
                       {"fortune_history", &Facts::history}},
        .win_keys = win_keys_with({{"credit", &Facts::credit}, {"fortune_joker", &Facts::multiplier}}),
    };
}

}  // namespace

// The list is built at the first call and lives until the program ends, so a game may keep a
// reference to its entry.
const std::vector<TableRules>& table_rules() {
    static const std::vector<TableRules> rules{
        classic_roulette("16", BetTable::with_double_zero()),
        classic_roulette("19", BetTable::single_zero()),
        timed_roulette("140", 80s),
        timed_roulette("141", 60s),
        fun_target(),
        titli_sorat(),
    };
    return rules;
}

}  // namespace quorvel::practice
