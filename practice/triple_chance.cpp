/*
 * Runs the rounds of one game from bet to payment. A post is checked and debited at once, then its
 * stakes wait in the player's seat until advance reports a draw and settle pays them. The stakes
 * form one flat list, which read_board fills and payout reads in the same order. Settled bets move
 * to a short summary in the seat, from which both the summary answer and the win of a round are
 * read.
 */
#include "practice/triple_chance.h"

#include <algorithm>

#include "games/common/tables/triple_chance_board.h"

namespace quorvel::practice {
namespace {

using namespace std::chrono_literals;

constexpr RoundRules round_rules{
    .game_id = TripleChance::id,
    .length = 120s,
    .pause = 12s,  // The wheels turn for almost 7 s, and then the result stays a while.
    .result_count = triple_cell.count,
    .history_length = 6,
};

constexpr std::size_t summary_length = 20;
constexpr int triple_windows = 10;

// One group of the wrong length, or with a stake above its kind's maximum, makes the whole board
// unreadable. The triples arrive as ten lists and are joined in window order, so that a triple's
// place in its group equals its number.
std::optional<Stakes> read_board(const Json& values) {
    Stakes board;
    const auto append = [&](const std::string& key, int count, const CellKind& kind) {
        const auto stakes = read_stakes(member(values, key), count, kind.maxvalue);
        if (stakes) board.insert(board.end(), stakes->begin(), stakes->end());
        return stakes.has_value();
    };

    if (!append("single_betvalues", single_cell.count, single_cell)) return std::nullopt;
    if (!append("double_betvalues", double_cell.count, double_cell)) return std::nullopt;
    for (int window = 0; window < triple_windows; ++window) {
        const std::string key = "tripple_betvalues_" + std::to_string(window);
        if (!append(key, triple_cell.count / triple_windows, triple_cell)) return std::nullopt;
    }
    return board;
}

// A result can win once in each group, on the cell that matches its ending. With groups of 10, 100
// and 1000 cells, result 347 reads cell 7, cell 10 + 47 = 57 and cell 110 + 347 = 457.
double payout(const Stakes& board, int result) {
    double win = 0;
    int first_cell = 0;
    for (const CellKind& kind : {single_cell, double_cell, triple_cell}) {
        win += board[first_cell + result % kind.count] * kind.winvalue;
        first_cell += kind.count;
    }
    return win;
}

}  // namespace

TripleChance::TripleChance(const Sources& sources) : rounds_(round_rules, sources) {}

void TripleChance::advance(Time now) {
    rounds_.advance(now, [this](const Draw& draw) { settle(draw); });
}

Json TripleChance::init(const Account& player) const {
    // Counted from the last draw and not from the current round, so once a round is drawn this
    // already names the next one.
    return success({{"credit", amount(player.credit)}, {"play_id", rounds_.last_drawn() + 1}});
}

Json TripleChance::gamesummary(Account& player) {
    Json rows = Json::array();
    double total_bet = 0;
    double total_won = 0;
    // Looking up the seat creates it for a player who has not bet yet, which gives zero totals and
    // an empty list.
    for (const Played& played : seats_[&player].summary) {
        rows.push_back({{"game_id", played.round},
                        {"play", amount(played.stake)},
                        {"win", amount(played.win)},
                        {"result", std::to_string(played.result)}});
        total_bet += played.stake;
        total_won += played.win;
    }
    return success({{"total_bet", amount(total_bet)}, {"total_won", amount(total_won)}, {"data", rows}});
}

bool TripleChance::post(Account& player, const Json& values) {
    // A post without stakes stands even when betting is closed, as it changes nothing.
    if (member(values, "total_bet") == 0) return true;

    const Round round = rounds_.current();
    if (member(values, "uniqid") != round || !rounds_.takes_bets_for(round)) return false;

    Seat& seat = seats_[&player];
    // A repeated post is accepted before its board is read, so it can neither debit the player
    // again nor replace the first stakes.
    if (seat.stakes) return true;

    auto board = read_board(values);
    // The sum comes from the board itself, not from the total that the client sent. Every check
    // precedes the debit, so a refused post leaves credit and seat as they were.
    if (!board || total(*board) == 0 || total(*board) > player.credit) return false;
    player.credit -= total(*board);
    seat.stakes = std::move(board);
    return true;
}

// Gives 0 as well for a round without a bet, one not yet settled, or one that has dropped out of
// the summary.
double TripleChance::win_of(Account& player, Round round) {
    const auto& summary = seats_[&player].summary;
    const auto played = std::ranges::find(summary, round, &Played::round);
    return played == summary.end() ? 0 : played->win;
}

void TripleChance::settle(const Draw& draw) {
    for (auto& [player, seat] : seats_) {
        if (!seat.stakes) continue;
        const double win = payout(*seat.stakes, draw.result);
        player->credit += win;
        seat.summary.push_front(
            {.round = draw.round, .result = draw.result, .stake = total(*seat.stakes), .win = win});
        if (seat.summary.size() > summary_length) seat.summary.pop_back();
        // Clearing the stakes keeps the next draw from paying them again and lets the player bet
        // anew.
        seat.stakes.reset();
    }
}

}  // namespace quorvel::practice
