/*
 * Collects an offered win: start runs a count-up on the screen and a take request side by side,
 * and the login's balance changes only when the server confirms. From start until an answer
 * settles it, running_ keeps possible() false. A confirmed take stores the new balance, offers
 * zero and then tells the owner. An unclear answer restores the figures and offers the win again,
 * while a "Fail" or a final failure closes the game.
 */
#include "games/common/take.h"

#include "games/common/looks.h"
#include "games/common/round_requests.h"
#include "platform/number_text.h"
#include "shell/sound_bank.h"

namespace quorvel {
namespace {

// Counts the first request too, so two resends at most.
constexpr int sends = 3;
constexpr int count_up_steps = 10;

Take::Taken read_taken(const Answer& answer, int highest_number, Instant sent) {
    return {.balance = answer["balance"].number(),
            .game_play = answer["game_play"].numeric(),
            .sent = sent,
            .winNumber = answer["winNumber"].whole_within(0, highest_number),
            .history = History(answer["history"]),
            .fortune_joker = answer["fortune_joker"].numeric().value_or(1)};
}

}  // namespace

Take::Take(const Context& context, Controls controls, Rules rules, std::function<void(const Taken&)> on_taken,
           Step close_game)
    : context_(context),
      controls_(controls),
      rules_(rules),
      on_taken_(std::move(on_taken)),
      close_game_(std::move(close_game)) {}

void Take::offer(double win) {
    won_amount_ = win;
    controls_.total_won_txt.text = plain_number(win);
    if (win > 0) controls_.take_btn.play();
}

// Does not check possible() itself; the caller must, or a second request could go out beside the
// first.
void Take::start() {
    running_ = true;
    count_up();
    context_.play(sound::take_snd);
    controls_.take_btn.show_look(look::idle);
    take_call_fn(sends);
}

void Take::show_figures() {
    // Stopped first, or the next tick would write over the real figures.
    take_timer_.stop();
    controls_.balance_txt.text = two_decimals(context_.login.game_balance);
    controls_.total_won_txt.text = plain_number(won_amount_);
}

void Take::count_up() {
    // Balance and win are copied at the start, so an answer that arrives during the count does not
    // make the figures jump. From 100 with a win of 50, the first step shows 105 and 45, the tenth
    // 150 and 0.
    const auto take_timer_fn = [this, balance = context_.login.game_balance, win = won_amount_,
                                step = 0]() mutable {
        const double counted = win * ++step / count_up_steps;
        controls_.balance_txt.text = two_decimals(balance + counted);
        controls_.total_won_txt.text = two_decimals(win - counted);
    };
    controls_.balance_txt.text = two_decimals(context_.login.game_balance);
    take_timer_ = context_.visit.start_timer(rules_.count_up_tick, count_up_steps, take_timer_fn,
                                             [this] { controls_.total_won_txt.text = "0"; });
}

void Take::take_call_fn(int sends_left) {
    // The time is captured anew for each send, so a resend's answer carries the time of that
    // resend.
    context_.api.call("take", player_form(context_.login, rules_.game_id),
                      {.on_answer = [this, sent = context_.visit.now()](
                                        const Answer& answer) { completed_take_fn(answer, sent); },
                       .on_failure =
                           [this, sends_left](Failure failure) {
                               // An unreadable answer is not asked for again; other failures are,
                               // until the sends run out.
                               if (failure == Failure::unreadable || sends_left == 1) return close_game_();
                               take_call_fn(sends_left - 1);
                           }});
}

void Take::completed_take_fn(const Answer& answer, Instant sent) {
    if (answer["status"].loosely_true()) {
        const Taken taken = read_taken(answer, rules_.highest_number, sent);
        running_ = false;
        // Set before on_taken_ runs, so the owner's handler finds the server's balance in place.
        context_.login.game_balance = taken.balance;
        offer(0);
        on_taken_(taken);
    } else if (answer["status"].loosely_false() && answer["msg"].is("Fail")) {
        close_game_();
    } else {
        running_ = false;
        show_figures();
        offer(won_amount_);
    }
}

}  // namespace quorvel
