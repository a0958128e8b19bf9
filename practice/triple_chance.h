#pragma once

#include <deque>
#include <map>
#include <optional>

#include "practice/accounts.h"
#include "practice/rounds.h"
#include "practice/wire.h"

namespace quorvel::practice {

/// The rounds, stakes and wins of Triple Chance, with the requests that it answers.
class TripleChance {
public:
    static constexpr std::string_view id = "42";

    explicit TripleChance(const Sources& sources);

    const Rounds& rounds() const { return rounds_; }
    void advance(Time now);

    Json init(const Account& player) const;
    Json gamesummary(Account& player);

    /// Whether the post stands. Only the first with stakes counts in a round, since a client may repeat it.
    bool post(Account& player, const Json& values);

    double win_of(Account& player, Round round);

private:
    struct Played {
        Round round;
        int result;
        double stake;
        double win;
    };

    struct Seat {
        std::optional<Stakes> stakes;  ///< waiting for the draw: the singles, the doubles, then the triples
        std::deque<Played> summary;    ///< newest first
    };

    void settle(const Draw& draw);

    Rounds rounds_;
    std::map<Account*, Seat> seats_;
};

}  // namespace quorvel::practice
