/*
 * Runs the rounds of a visit, driven by the clock's ticks. At set seconds timer_fn asks for a time
 * fix, closes betting and sends the stakes, and starts polling for the result. The answer is
 * parked in `result_` while the clock runs out and rotate_wheel_fn starts the chase. The chase
 * asks stop_chase_at about pictures until one matches, then the result clip flies in, the win is
 * shown and restart_game opens the next round. A refused or failed poll leads to the lobby, as
 * does a chase that finds no match.
 */
#include "games/wheel/titli_sorat.h"

#include "games/common/looks.h"
#include "games/common/round_requests.h"
#include "platform/number_text.h"
#include "shell/sound_bank.h"

namespace quorvel::wheel {
namespace {

constexpr int picture_count = titli_pictures.size();
constexpr int history_slots = 10;

constexpr auto flight_time = 1s;
constexpr auto time_to_enjoy_result = 7s;
constexpr Point result_place{684, 406};
constexpr Point lowered_window{684, 605};
constexpr Point raised_window{684, 530};

}  // namespace

// A play id that is not a number becomes 0.
TitliSorat::Start TitliSorat::read_start(const Answer& answer) {
    return {.elapsed_seconds = answer["fortune_time"].elapsed_seconds(TimeFix::round_length),
            .play_id = answer["play_id"].numeric().value_or(0),
            .history = History(answer["fortune_history"])};
}

// The winning number is read against the range 0 to 11 because it later indexes both the board and
// `titli_pictures`. A joker that is not a number counts as 1.
TitliSorat::Result TitliSorat::read_result(const Answer& answer) {
    return {.winNumber = answer["winNumber"].whole_number(0, picture_count - 1),
            .winAmount = answer["winAmount"].amount(),
            .credit = answer["credit"].number(),
            .joker = answer["fortune_joker"].numeric().value_or(1),
            .history = History(answer["history"])};
}

TitliSorat::TitliSorat(const Context& context, Kept& kept, const Start& start)
    : context_(context),
      board_(screen_, "titli_bet", picture_count, context.login.game_balance),
      betting_(context, board_, kept.coin_value, [this] { bet_sending(); }),
      clock_(
          context.visit, [this](int remaining) { timer_fn(remaining); }, [this] { timercomplete_fn(); }),
      time_fix_(
          context, launch.game_id, clock_, [this] { close_game_fn(); },
          /*on_unreadable=*/[] {}),
      win_poll_(context, with_phpsessid(player_form(context.login, launch.game_id)), {},
                {.on_result = [this](const Answer& answer,
                                     Instant) { completed_access_win_value(read_result(answer)); },
                 .on_refusal = [this](const Answer&) { close_game_fn(); },
                 .on_failure = [this](Failure) { close_game_fn(); }}),
      chase_(
          context, board_, [this](int picture) { return stop_chase_at(picture); },
          [this] { close_game_fn(); }),
      gamePlay_(start.play_id) {
    for (const char* exit : {"titli_exit_btn", "close_titli"}) {
        screen_.get(exit).hook(Pointer::click, [this] { close_game_fn(); });
    }

    // The visit joins a round already under way: 20 seconds elapsed leaves the round length less
    // 20 on the clock.
    clock_.start(TimeFix::round_length - start.elapsed_seconds);
    time_txt_.text = std::to_string(clock_.remaining());
    history_fn(start.history);
    restart_game();
    // timer_fn starts the poll only on the exact second, which a late arrival may have missed.
    if (clock_.remaining() <= poll_second) start_win_poll();
}

Form TitliSorat::with_phpsessid(Form form) const {
    form["phpsessid"] = context_.login.phpsessid;
    return form;
}

void TitliSorat::timer_fn(int remaining) {
    // The seconds that a time fix adds to a round pass unseen.
    if (remaining < TimeFix::round_length) {
        time_txt_.text = zero_padded(remaining, 2);
        if (bet_time_started_) context_.play(sound::fortune_timer_snd);
    }
    if (clock_.in_warning_time()) time_blink_.play();
    if (remaining == time_fix_second) time_fix_.timefix_fn();
    if (remaining == closing_second) {
        // bet_sending closes the window too, but returns early when nothing is staked, so it must
        // also be closed here.
        betting_.remove_betting_fn();
        time_blink_.show_look(look::idle);
        // Cleared before the send, so that it cannot wipe the message that the bet was accepted.
        info_txt_.text.clear();
        bet_sending();
    }
    if (remaining == poll_second) start_win_poll();
}

// The next round's clock already runs while the chase and the result are shown.
void TitliSorat::timercomplete_fn() {
    rotate_wheel_fn();
    clock_.start(time_fix_.next_round_length());
}

void TitliSorat::bet_sending() {
    // Both the OK button and the closing second come here. The flag lets one bet through per round
    // and falls only once the result is shown.
    if (bet_send_ || board_.stakes.total() == 0) return;
    bet_send_ = true;
    betting_.remove_betting_fn();
    const auto completed_betok = [this] {
        // A reply that comes after the result has been shown must not overwrite the next round's
        // text.
        if (bet_send_) info_txt_.text = "Your Bet has been Accepted";
    };
    send_bet(context_,
             with_phpsessid(bet_form(context_.login, launch.game_id, board_.stakes, plain_number(gamePlay_))),
             completed_betok, [this] { close_game_fn(); });
}

void TitliSorat::start_win_poll() {
    // These cover the wait for the result until rotate_wheel_fn hides them.
    fade_bg_.visible = cheergirl_.visible = true;
    cheergirl_.play_from(look::idle);
    win_poll_.start();
}

// The balance text waits for the result display, or it would give the result away.
void TitliSorat::completed_access_win_value(Result result) {
    context_.login.game_balance = result.credit;
    result_ = std::move(result);
    for (int picture = 0; picture < picture_count; ++picture) board_.position(picture).show_look(look::idle);
}

void TitliSorat::rotate_wheel_fn() {
    fade_bg_.visible = cheergirl_.visible = false;
    cheergirl_.show_look(look::idle);
    // Silences the ticking of the new round's clock until restart_game.
    bet_time_started_ = false;
    chase_.start();
    bonus_window_.position = lowered_window;
    bonus_window_.play_from(look::lit);
    bonus_window_.visible = true;
    info_txt_.text.clear();
}

bool TitliSorat::stop_chase_at(int picture) {
    // No result yet counts as a no, so a late answer can still be picked up while the chase runs.
    if (!result_ || result_->winNumber != picture) return false;
    context_.stop_all_sounds();
    bonus_window_.show_look("b");
    bonus_window_.get<Text>("txt").text = plain_number(result_->joker) + "x";
    fade_bg_.visible = result_clip_.visible = true;
    // The clip's looks count from 1, so picture 4 shows look 5.
    result_clip_.show_look(picture + 1);
    // The clip starts on the winning picture's own place and flies from there to the middle.
    result_clip_.position = board_.position(picture).position;

    Tweens& tweens = context_.visit.tweens;
    tweens.start(result_clip_, {.duration = flight_time, .position = result_place, .on_complete = [this] {
                                    resultClip_Tween_completed();
                                }});
    tweens.start(bonus_window_, {.duration = flight_time, .position = raised_window});
    return true;
}

void TitliSorat::resultClip_Tween_completed() {
    // Emptying `result_` keeps the next chase from stopping at this round's number. It holds a
    // value here, since stop_chase_at starts this flight only with a result.
    const Result shown = std::exchange(result_, std::nullopt).value();
    // The id is counted on locally: a visit that began with play 41 sends its bets for 42 after
    // this result.
    ++gamePlay_;
    bet_send_ = false;
    history_fn(shown.history);
    context_.play("titli_snd_" + std::string(titli_pictures[shown.winNumber]));
    // The credit was stored when the answer came, and may be seen only now.
    betting_.show_balance();
    total_won_txt_.text = plain_number(shown.winAmount);
    if (shown.winAmount > 0) {
        you_won_txt_.text = "YOU WON " + plain_number(shown.winAmount);
        you_won_txt_.visible = true;
    }
    context_.visit.after(time_to_enjoy_result, [this] { restart_game(); });
}

void TitliSorat::restart_game() {
    board_.stakes.clear();
    betting_.show_amounts();
    total_won_txt_.text = "0";
    you_won_txt_.text.clear();
    you_won_txt_.visible = fade_bg_.visible = result_clip_.visible = bonus_window_.visible = false;
    bet_time_started_ = true;
    // The round may be too far gone for stakes, after a late arrival or a long result display.
    // Betting then stays closed until the next restart, though the ticking is already back on.
    if (!clock_.in_betting_time()) return;
    info_txt_.text = "Place Your Bets";
    betting_.add_betting_fn();
}

void TitliSorat::history_fn(const History& history) const {
    const auto slot_text = [this](int slot) -> std::string& {
        return screen_.get<Text>("hist_" + std::to_string(slot)).text;
    };
    // Cleared first, because a short history or an entry without a number leaves its slot
    // untouched below.
    for (int slot = 0; slot < history_slots; ++slot) slot_text(slot).clear();
    history.for_each_slot(history_slots, [&](int slot, const History::Entry& entry) {
        // Players see numbers from 1, so index 0 reads as 1.
        if (entry.number) slot_text(slot) = std::to_string(*entry.number + 1);
    });
}

// Unsent stakes are not given back here; the lobby asks the server for the balance.
void TitliSorat::close_game_fn() const {
    context_.stop_all_sounds();
    context_.show_lobby();
}

}  // namespace quorvel::wheel
