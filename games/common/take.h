#pragma once

#include <functional>
#include <optional>

#include "games/common/history.h"
#include "platform/clip.h"
#include "shell/context.h"

namespace quorvel {

/// The untaken win, and its collection: the take request, and a count-up that is for show only.
class Take {
public:
    struct Controls {
        Clip& take_btn;
        Text& balance_txt;
        Text& total_won_txt;
    };
    struct Taken {
        double balance;
        std::optional<double> game_play;  ///< of a round that the server was in while it had the take
        Instant sent;                     ///< when the take that was answered went out
        std::optional<int> winNumber;
        History history;
        double fortune_joker;
    };
    struct Rules {
        std::string_view game_id;
        int highest_number;
        Duration count_up_tick;
    };

    /// `on_taken` runs once the balance is the server's.
    Take(const Context& context, Controls controls, Rules rules, std::function<void(const Taken&)> on_taken,
         Step close_game);

    double won_amount() const { return won_amount_; }
    bool possible() const { return won_amount_ > 0 && !running_; }

    /// Shows a win, and arms the button if there is something to take.
    void offer(double win);
    void start();

    /// Shows the real balance and win, cutting a count-up short.
    void show_figures();

private:
    void count_up();
    void take_call_fn(int sends_left);
    void completed_take_fn(const Answer& answer, Instant sent);

    const Context& context_;
    Controls controls_;
    Rules rules_;
    std::function<void(const Taken&)> on_taken_;
    Step close_game_;
    double won_amount_ = 0;
    bool running_ = false;
    Task take_timer_;
};

}  // namespace quorvel
