#pragma once

#include <functional>
#include <limits>

#include "shell/context.h"

namespace quorvel {

/// Asks the server for the round's result, and again a second after each "wait".
class WinPoll {
public:
    struct Patience {
        int sends = 5;  ///< of one ask, when the transport fails
        int re_asks = std::numeric_limits<int>::max();
    };
    struct Handlers {
        std::function<void(const Answer&, Instant asked)> on_result;  ///< may throw Unreadable
        std::function<void(const Answer&)> on_refusal;  ///< an answer that is neither "wait" nor a result
        std::function<void(Failure)> on_failure;
    };

    WinPoll(const Context& context, Form form, Patience patience, Handlers handlers)
        : context_(context), form_(std::move(form)), patience_(patience), handlers_(std::move(handlers)) {}

    void start();

    /// Calls off the pause before the next ask. An ask that is already out still has its outcome.
    void cancel_wait() { win_wait_.stop(); }

private:
    void access_win_value(int sends_left);
    void completed_access_win_value(const Answer& answer, Instant asked);

    const Context& context_;
    Form form_;
    Patience patience_;
    Handlers handlers_;
    Task win_wait_;
    int re_asks_left_ = 0;
    int polls_ended_ = 0;
};

}  // namespace quorvel
