#pragma once

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "practice/accounts.h"
#include "practice/server.h"
#include "practice/triple_chance.h"

namespace quorvel::practice {

/// Keeps the connected players up with the round. There is no queue to grow: it notes what each has been
/// told, and writes the messages when they are taken.
class TripleChanceSockets {
public:
    TripleChanceSockets(TripleChance& game, Accounts& accounts) : game_(game), accounts_(accounts) {}

    void receive(Server::Connection connection, std::string_view message);
    void disconnect(Server::Connection connection);
    void report_refused_bet(const Account& player);

    std::vector<Server::Outgoing> take_outgoing();
    std::optional<Time> next_due() const;

private:
    struct Listener {
        Account* player;
        std::optional<Round> round{};  ///< none until the greeting is answered
        bool knows_result = false;
        bool bet_refused = false;
    };

    std::vector<Json> catch_up(Listener& listener);
    Time next_due(const Listener& listener) const;

    Json initial_start() const;
    Json start_timer() const;
    Json angle_no(Account& player, Round round);

    TripleChance& game_;
    Accounts& accounts_;
    std::map<Server::Connection, Listener> listeners_;
    std::set<Server::Connection> strangers_;  ///< to be closed
};

}  // namespace quorvel::practice
