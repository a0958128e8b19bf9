#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "practice/server.h"

namespace quorvel::practice {

/// Counted from 1; the history that a game opens with lies before that.
using Round = std::int64_t;

/// The draw comes this long before the end of a round's countdown, just as the clients ask for it.
inline constexpr std::chrono::seconds draw_lead{5};

struct RoundRules {
    std::string_view game_id;
    std::chrono::seconds length;
    std::chrono::seconds pause{0};  ///< between the end of one countdown and the start of the next
    int result_count;
    int history_length;
    bool has_joker = false;
};

struct Draw {
    Round round = 0;
    int result = 0;
    int multiplier = 1;
    int wheel_angle = 0;
};

/// A game's clock and its recent draws. Nothing runs by itself: rounds are drawn when time is handed in.
class Rounds {
public:
    Rounds(const RoundRules& rules, const Sources& sources);

    /// Draws what has come due. Only the first such round can hold stakes, and `settle` gets that one.
    void advance(Time now, const std::function<void(const Draw&)>& settle);

    Time now() const { return now_; }
    Round round_at(Time time) const { return 1 + time / period(); }
    Round current() const { return round_at(now_); }
    Time elapsed() const { return now_ % period(); }
    std::chrono::seconds whole_elapsed() const { return std::chrono::floor<std::chrono::seconds>(elapsed()); }

    Time start_time(Round round) const { return (round - 1) * period(); }
    Time draw_time(Round round) const { return start_time(round) + rules_.length - draw_lead; }

    Round last_drawn() const { return draws_.front().round; }
    bool takes_bets_for(Round round) const { return round == current() && round > last_drawn(); }

    /// These two reach back to the round before the last one drawn.
    const Draw& draw_of(Round round) const;
    std::vector<int> history_up_to(Round round) const;

private:
    Time period() const { return rules_.length + rules_.pause; }
    int draws_kept() const { return rules_.history_length + 1; }
    void draw(Round round);
    void record(Round round, int result);

    const RoundRules& rules_;
    const Sources& sources_;
    Time now_{0};
    std::deque<Draw> draws_;  ///< newest first
};

}  // namespace quorvel::practice
