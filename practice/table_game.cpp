#include "practice/table_game.h"

#include <algorithm>

namespace quorvel::practice {
namespace {

using namespace std::chrono_literals;

/// A client asks for the time when its countdown shows this.
constexpr Time time_request_lead = 30s;

/// This far into a round, a win request still comes from a client that waits for the round before.
constexpr Time late_request_span = 10s;

Json answer_with(const AnswerKeys& keys, const Facts& facts) {
    Json answer = success();
    for (const auto& [name, fact] : keys) answer[name] = facts.*fact;
    return answer;
}

void show_draw(Facts& facts, const Draw& draw) {
    facts.result = draw.result;
    facts.multiplier = draw.multiplier;
    facts.wheel_angle = draw.wheel_angle;
}

}  // namespace

TableGame::TableGame(const TableRules& rules, const Sources& sources)
    : rules_(rules), rounds_(rules.rounds, sources) {}

void TableGame::advance(Time now) {
    rounds_.advance(now, [this](const Draw& draw) { settle(draw); });
}

// A client that enters after the draw still asks for the result and spins to it. Until the round ends it is
// therefore shown as undecided: a win reported here as well would be announced twice.
Json TableGame::start(Account& player) {
    Seat& seat = seats_[&player];
    seat.lag = rounds_.elapsed() - rounds_.whole_elapsed();

    const Round round = rounds_.current();
    const bool win_waits = has_untaken_win(seat) && seat.wager->round < round;
    const Stakes stakes = stakes_in(seat, win_waits ? seat.wager->round : round);

    Facts known = facts(player, round, rounds_.draw_of(round - 1));
    known.total_bet = amount(total(stakes));
    known.win = amount(win_waits ? seat.wager->win : 0);
    if (win_waits) show_draw(known, *seat.wager->draw);

    Json answer = answer_with(rules_.start_keys, known);
    for (std::size_t i = 0; i < rules_.stake_keys.size(); ++i) {
        answer[rules_.stake_keys[i]] = amount(stakes[i]);
    }
    return answer;
}

// Some games show an empty table to a player who comes back, so a second bet adds to the first.
Json TableGame::bet(Account& player, const Form& form) {
    Seat& seat = seats_[&player];
    const Round round = rounds_.current();
    if (form["game_play"] != std::to_string(round) || !rounds_.takes_bets_for(round)) {
        return refusal("That round takes no bets.");
    }
    if (has_untaken_win(seat)) return refusal("Take the last win first.");

    const auto added = read_stakes(read_json(form["bet_values"]), rules_.stake_count, rules_.stake_cap);
    if (!added) return refusal("These are not stakes of this game.");
    if (total(*added) > player.credit) return refusal("Not enough points.");

    Stakes stakes = stakes_in(seat, round);
    std::ranges::transform(stakes, *added, stakes.begin(), std::plus());
    if (std::ranges::max(stakes) > rules_.stake_cap) return refusal("A stake is over its cap.");

    player.credit -= total(*added);
    seat.wager = Wager{.round = round, .stakes = std::move(stakes)};
    return success();
}

Json TableGame::time(Account& player) {
    const Time lag = rounds_.elapsed() - (rules_.rounds.length - time_request_lead);
    if (std::chrono::abs(lag) < draw_lead) seats_[&player].lag = lag;
    return {{"seconds", rounds_.whole_elapsed().count()}};
}

Json TableGame::win(Account& player) {
    const Round round = rounds_.last_drawn();
    if (round < rounds_.current() && rounds_.elapsed() >= late_request_span) return {{"status", "wait"}};

    const Wager* wager = seats_[&player].wager_in(round);
    Facts known = facts(player, round, rounds_.draw_of(round));
    known.win = amount(wager ? wager->win : 0);
    return answer_with(rules_.win_keys, known);
}

Json TableGame::take(Account& player) {
    if (!rules_.has_take()) return refusal("Fail");

    Seat& seat = seats_[&player];
    if (has_untaken_win(seat)) {
        player.credit += seat.wager->win;
        seat.wager.reset();
    }
    // Around a round's end this is the round that the player's countdown is in, as far as the server can
    // tell.
    const Round round = rounds_.round_at(rounds_.now() - seat.lag);
    return answer_with(rules_.take_keys, facts(player, round, rounds_.draw_of(round - 1)));
}

void TableGame::settle(const Draw& draw) {
    for (auto& [player, seat] : seats_) {
        if (!seat.wager_in(draw.round)) continue;
        Wager& wager = *seat.wager;
        wager.draw = draw;
        wager.win = rules_.payout(wager.stakes, draw.result) * draw.multiplier;
        if (!rules_.has_take()) player->credit += wager.win;
    }
}

bool TableGame::has_untaken_win(const Seat& seat) const {
    return rules_.has_take() && seat.wager && seat.wager->win > 0;
}

Stakes TableGame::stakes_in(const Seat& seat, Round round) const {
    const Wager* wager = seat.wager_in(round);
    return wager ? wager->stakes : Stakes(rules_.stake_count);
}

Facts TableGame::facts(const Account& player, Round round, const Draw& last) const {
    Facts known;
    known.credit = amount(player.credit);
    known.round = round;
    known.elapsed = rounds_.whole_elapsed().count();
    known.history = rounds_.history_up_to(last.round);
    show_draw(known, last);
    return known;
}

}  // namespace quorvel::practice
