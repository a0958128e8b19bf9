/*
 * Asks the server for a round's result and repeats the ask while the answer is "wait". start sends
 * the first ask, and completed_access_win_value sorts the answer into a new pause, a result or a
 * refusal. The asks carry the value of polls_ended_ from when they were sent, so what arrives
 * after the result was delivered is dropped.
 */
#include "games/common/win_poll.h"

namespace quorvel {
namespace {

constexpr auto pause_after_wait = 1000ms;

}  // namespace

void WinPoll::start() {
    re_asks_left_ = patience_.re_asks;
    access_win_value(patience_.sends);
}

void WinPoll::access_win_value(int sends_left) {
    const auto on_answer = [this, poll = polls_ended_, asked = context_.visit.now()](const Answer& answer) {
        if (poll == polls_ended_) completed_access_win_value(answer, asked);
    };
    const auto on_failure = [this, poll = polls_ended_, sends_left](Failure failure) {
        if (poll != polls_ended_) return;
        // An unreadable answer is reported at once. Other failures use up the sends: with 5, the
        // fifth failure in a row reaches the handler.
        if (failure != Failure::unreadable && sends_left > 1) return access_win_value(sends_left - 1);
        handlers_.on_failure(failure);
    };
    context_.api.call("win", form_, {on_answer, on_failure});
}

void WinPoll::completed_access_win_value(const Answer& answer, Instant asked) {
    if (answer["status"].is("wait")) {
        win_wait_ = context_.visit.start_delay(pause_after_wait, [this] {
            // With re_asks at 5, the sixth "wait" is followed by no further ask and no handler
            // call.
            if (re_asks_left_-- > 0) access_win_value(patience_.sends);
        });
    } else if (answer["status"].loosely_true()) {
        handlers_.on_result(answer, asked);
        // Asks can overlap; a second copy of the result must not pass for the next round's.
        cancel_wait();
        ++polls_ended_;
    } else {
        handlers_.on_refusal(answer);
    }
}

}  // namespace quorvel
