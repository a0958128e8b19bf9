/*
 * Routes requests, socket messages and the passing of time to the games, which share one set of
 * accounts. Requests, incoming messages and the collecting of outgoing ones first advance the
 * games to the given time, so a table has settled what is due before a balance is read or spent. A
 * request is then sorted by its path and, once its token has led to a player, by the game_id in
 * its form. The answer goes back as JSON.
 */
#include "practice/server.h"

#include <algorithm>

#include "practice/accounts.h"
#include "practice/form.h"
#include "practice/table_game.h"
#include "practice/triple_chance.h"
#include "practice/triple_chance_sockets.h"

namespace quorvel::practice {
namespace {

/// Each in the words that send a client out of the game, or back to its login.
Json unknown_token(std::string_view path) {
    if (path == "/api/start") return refusal("User blocked", "message");
    if (path == "/api/win" || path == "/api/take") return refusal("Fail");
    return refusal("Expired");
}

Json unknown_request(std::string_view path) {
    return path == "/api/start" ? refusal("There is no such game.", "message") : refusal("Fail");
}

}  // namespace

struct Server::State {
    explicit State(Sources given) : sources(std::move(given)) {
        for (const TableRules& rules : table_rules()) tables.emplace_back(rules, sources);
    }

    /// Every game, whichever is asked for: they all pay into the one balance.
    void advance(Time now) {
        for (TableGame& table : tables) table.advance(now);
        triple_chance.advance(now);
    }

    Json answer(std::string_view path, const Form& query, const Form& form) {
        // These two go before the token check: a login has no token yet, and "/index" carries its
        // own inside the JSON of "test1".
        if (path == "/api/login") return accounts.login(form);
        if (path == "/index") return answer_post(read_json(form["test1"]));

        Account* player = accounts.holder_of(query["api_token"]);
        // Comes before the other paths are told apart, so a bad token on an unknown path is
        // answered as expired, not as an unknown request.
        if (!player) return unknown_token(path);
        if (path == "/api/changepass") return accounts.changepass(*player, form);
        if (path == "/api/credit") return success({{"credit", amount(player->credit)}});
        // Triple Chance is not among the tables and has paths of its own, so "/api/bet" with its
        // id is refused.
        if (form["game_id"] == TripleChance::id) return answer_triple_chance(path, *player);
        return answer_table(path, *player, form);
    }

    Json answer_table(std::string_view path, Account& player, const Form& form) {
        const auto table = std::ranges::find(tables, form["game_id"], &TableGame::id);
        if (table == tables.end()) return unknown_request(path);
        if (path == "/api/start") return table->start(player);
        if (path == "/api/bet") return table->bet(player, form);
        if (path == "/api/time") return table->time(player);
        if (path == "/api/win") return table->win(player);
        if (path == "/api/take") return table->take(player);
        return unknown_request(path);
    }

    Json answer_triple_chance(std::string_view path, Account& player) {
        if (path == "/api/init") return triple_chance.init(player);
        if (path == "/api/gamesummary") return triple_chance.gamesummary(player);
        return unknown_request(path);
    }

    Json answer_post(const Json& values) {
        Account* player = accounts.holder_of(text_member(values, "api_token"));
        if (!player) return refusal("Expired");
        if (triple_chance.post(*player, values)) return success();
        // The socket side hears of a refused bet too, besides this answer. An unknown token has
        // returned earlier and is not reported there.
        sockets.report_refused_bet(*player);
        return refusal("The bet was not accepted.");
    }

    // Stays first: members are built from top to bottom, and the accounts and the tables' rounds
    // keep references to it.
    Sources sources;
    Accounts accounts{sources};
    std::vector<TableGame> tables;
    TripleChance triple_chance{sources};
    TripleChanceSockets sockets{triple_chance, accounts};
};

Server::Server(Sources sources) : state_(std::make_unique<State>(std::move(sources))) {}

// Defined here, where State is complete, because the unique_ptr needs the whole type to delete it.
Server::~Server() = default;

std::string Server::answer(Time now, std::string_view target, std::string_view form) {
    state_->advance(now);
    const std::string_view path = target.substr(0, target.find('?'));
    // For "/api/win?api_token=x" the path is "/api/win" and the query "api_token=x". Without a
    // question mark the minimum gives an empty query instead of a start past the end.
    const std::string_view query = target.substr(std::min(path.size() + 1, target.size()));
    return write_json(state_->answer(path, Form(query), Form(form)));
}

void Server::receive(Time now, Connection connection, std::string_view message) {
    state_->advance(now);
    state_->sockets.receive(connection, message);
}

void Server::disconnect(Connection connection) {
    state_->sockets.disconnect(connection);
}

std::vector<Server::Outgoing> Server::take_outgoing(Time now) {
    // The sockets are handed no time in the next call, so the games must be brought up to `now`
    // first.
    state_->advance(now);
    return state_->sockets.take_outgoing();
}

std::optional<Time> Server::next_due() const {
    // The tables add no due time of their own, since they catch up whenever a call brings the
    // time.
    return state_->sockets.next_due();
}

}  // namespace quorvel::practice
