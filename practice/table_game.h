#pragma once

#include <map>
#include <optional>

#include "practice/accounts.h"
#include "practice/form.h"
#include "practice/rounds.h"
#include "practice/table_rules.h"
#include "practice/wire.h"

namespace quorvel::practice {

/// One of the games that are played through the web API alone, with the operations that it answers.
class TableGame {
public:
    TableGame(const TableRules& rules, const Sources& sources);

    std::string_view id() const { return rules_.rounds.game_id; }
    void advance(Time now);

    Json start(Account& player);
    Json bet(Account& player, const Form& form);
    Json time(Account& player);
    Json win(Account& player);
    Json take(Account& player);

private:
    struct Wager {
        Round round;
        Stakes stakes;
        std::optional<Draw> draw{};
        double win = 0;
    };

    struct Seat {
        /// The latest one. A take removes it, and no bet replaces it while its win is untaken.
        std::optional<Wager> wager;

        /// How far the player's countdown runs behind the server's; negative when it is ahead.
        Time lag{0};

        const Wager* wager_in(Round round) const {
            return wager && wager->round == round ? &*wager : nullptr;
        }
    };

    void settle(const Draw& draw);
    bool has_untaken_win(const Seat& seat) const;
    Stakes stakes_in(const Seat& seat, Round round) const;
    Facts facts(const Account& player, Round round, const Draw& last) const;

    const TableRules& rules_;
    Rounds rounds_;
    std::map<Account*, Seat> seats_;
};

}  // namespace quorvel::practice
