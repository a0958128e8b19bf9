#include "games/common/round_cycle.h"

#include <cassert>

#include "games/common/round_requests.h"
#include "shell/sound_bank.h"

namespace quorvel {

RoundCycle::RoundCycle(const Context& context, const Variant& variant, Table& table, Stakes& stakes,
                       CoinRack& rack)
    : context_(context),
      variant_(variant),
      table_(table),
      stakes_(stakes),
      rack_(rack),
      info_txt_(context.visit.get<Text>(variant.info_txt)),
      total_bet_txt_(context.visit.get<Text>(variant.total_bet_txt)),
      bet_ok_btn_(context.visit.get<Clip>(variant.bet_ok_btn)),
      time_blink_(dynamic_cast<Clip*>(context.visit.screen().find("time_blink"))),
      giftBox_(context.visit.get<Clip>("giftBox")),
      clock_(
          context.visit, [this](int remaining) { timer_fn(remaining); }, [this] { timercomplete_fn(); }),
      time_fix_(
          context, variant.game_id, clock_, [this] { close_game_fn(); }, [this] { close_game_fn(); }),
      win_poll_(context, player_form(context.login, variant.game_id), {},
                {.on_result =
                     [this](const Answer& answer, Instant asked) {
                         table_.completed_access_win_value(answer, clock_.remaining_at(asked));
                     },
                 .on_refusal =
                     [this](const Answer& answer) {
                         if (variant_.any_win_refusal_closes || answer["msg"].is("Fail")) close_game_fn();
                     },
                 .on_failure = [this](Failure) { close_game_fn(); }}),
      take_(
          context,
          {context.visit.get<Clip>(variant.take_btn), context.visit.get<Text>(variant.balance_txt),
           context.visit.get<Text>(variant.total_won_txt)},
          {variant.game_id, variant.highest_number, variant.count_up_tick},
          [this](const Take::Taken& taken) { completed_take_fn(taken); }, [this] { close_game_fn(); }) {}

RoundCycle::EntryState RoundCycle::initial_conditions(const RunningRound& start) {
    clock_.start(TimeFix::round_length - start.elapsed_seconds);
    gamePlay_ = start.game_play;
    // Stakes that neither the total nor a win owns up to were never paid for, and taking them back would make
    // points.
    bet_accepted_ = start.total_bet > 0 || start.won_amount > 0;
    if (bet_accepted_) stakes_.adopt(start.stakes);
    if (start.total_bet > 0) stakes_.take_rebet_snapshot();

    take_.offer(start.won_amount);
    take_.show_figures();
    total_bet_txt_.text = plain_number(start.total_bet);
    table_.history_fn(start.history);

    if (won_amount() > 0) return EntryState::WIN_PENDING;
    if (!bet_accepted_ && clock_.in_betting_time()) {
        open_betting();
        return EntryState::BETTING;
    }
    poll_when_due();
    return EntryState::CLOSED;
}

void RoundCycle::timer_fn(int remaining) {
    if (!game_rotation_wait_) {
        table_.show_countdown(remaining);
        table_.countdown_ticked();
        if (remaining < closing_second) rack_.locked = true;
    }
    if (time_blink_ != nullptr && clock_.in_warning_time()) time_blink_->play();
    if (remaining == time_fix_second) time_fix_.timefix_fn();
    if (remaining == closing_second) end_betting_time();
    if (remaining == poll_second) poll_when_due();
}

// One result at a time: the poll waits for the end of the last one's spin, and for the take of its win.
void RoundCycle::poll_when_due() {
    if (remaining() <= poll_second && !result_ && won_amount() == 0) win_poll_.start();
}

void RoundCycle::timercomplete_fn() {
    ++gamePlay_;
    if (result_) {
        start_spin();
    } else {
        game_rotation_wait_ = true;
        table_.rotation_wait_began();
    }
    clock_.start(time_fix_.next_round_length());
}

void RoundCycle::end_betting_time() {
    hide_gift_box();
    bet_ok_btn_.show_look(look::idle);
    if (time_blink_ != nullptr) time_blink_->show_look(look::idle);
    table_.end_betting_time();
    close_betting();
    if (has_unsent_stakes()) bet_ok_fn();
}

void RoundCycle::open_betting() {
    betting_open_ = true;
    table_.add_betting_fn();
}

void RoundCycle::close_betting() {
    betting_open_ = false;
    table_.remove_betting_fn();
}

void RoundCycle::show_amounts() {
    total_bet_txt_.text = plain_number(stakes_.total());
    take_.show_figures();
}

bool RoundCycle::rebet() {
    if (!betting_open_ || stakes_.total() > 0 || !stakes_.rebet_fits()) return false;
    stakes_.rebet();
    show_amounts();
    return true;
}

bool RoundCycle::bet_ok() {
    if (!betting_open_ || !has_unsent_stakes()) return false;
    close_betting();
    bet_ok_fn();
    return true;
}

void RoundCycle::bet_ok_fn() {
    bet_send_ = true;
    bet_ok_btn_.show_look(look::idle);
    Form form = bet_form(context_.login, variant_.game_id, stakes_, plain_number(gamePlay_));
    table_.add_bet_fields(form);

    // An answer that comes after its round was spun says nothing about the stakes on the table by then.
    const auto on_accepted = [this, spins = spins_ended_] {
        if (spins == spins_ended_) completed_betok();
    };
    const auto on_failure = [this, spins = spins_ended_] {
        if (spins == spins_ended_) bet_send_ = false;
        if (!bet_accepted_) show_info("Your Bet not Accepted");
        close_game_fn();
    };
    send_bet(context_, form, on_accepted, on_failure);
}

void RoundCycle::completed_betok() {
    bet_send_ = false;
    bet_accepted_ = true;
    rack_.locked = true;
    show_info("Your Bet has been Accepted");
}

void RoundCycle::hold(Result result) {
    assert(!result_ && won_amount() == 0);
    result_ = std::move(result);
    // So near the clock end, a spin at once would leave that end without a result, round after round.
    if (std::exchange(game_rotation_wait_, false) && remaining() > poll_second) start_spin();
}

void RoundCycle::start_spin() {
    stakes_.take_rebet_snapshot();
    show_info("");
    table_.rotate_wheel_fn();
}

void RoundCycle::end_spin() {
    const Result spun = std::exchange(result_, std::nullopt).value();
    ++spins_ended_;
    // Stakes that went out were played, even if the bet's answer is still to come.
    if (std::exchange(bet_send_, false)) bet_accepted_ = true;
    rack_.locked = false;
    giftBox_.show(spun.bonus);
    table_.history_fn(spun.history);

    if (spun.winAmount == 0) return settle_loss();
    take_.offer(spun.winAmount);
    show_info("Congratulation!!! you Win.");
}

void RoundCycle::settle_loss() {
    if (bet_accepted_) {
        clear_table();
        show_info("Game Over Press Prev Bet Button Or Make bet.");
        if (stakes_.rebet_fits() && clock_.in_betting_time()) table_.offer_rebet();
    }
    if (clock_.in_betting_time()) open_betting();
    poll_when_due();
}

bool RoundCycle::take_fn() {
    hide_gift_box();
    if (!take_.possible()) return false;
    take_.start();
    return true;
}

void RoundCycle::completed_take_fn(const Take::Taken& taken) {
    if (taken.game_play) gamePlay_ = round_after_take(*taken.game_play, taken.sent);
    game_rotation_wait_ = false;
    rack_.locked = false;
    clear_table();
    table_.show_taken(taken);
    table_.history_fn(taken.history);

    if (clock_.in_betting_time()) {
        table_.offer_rebet();
        open_betting();
    }
    poll_when_due();
}

// The server names the round that it counts the player in at some moment while it has the take. By its own
// clock, that may be the round before ours or the round after: ours runs behind by up to a second and the
// delay of the answer that set it, or ahead by up to the delay of the request that corrected it. A server
// that allows for a player's lag names a round of ours near the send. So any round that our countdown was
// in, or will be in, from a little before the send to a little after the answer is explained by the timing,
// and our own count stands; 5 s is more than twice what delays of a second each way need. Any other number
// means that the two counts differ: the server's is taken, as of the send.
double RoundCycle::round_after_take(double named, Instant sent) const {
    constexpr Duration clock_gap = 5s;
    const double earliest = gamePlay_ + clock_.rounds_until(sent - clock_gap);
    const double latest = gamePlay_ + clock_.rounds_until(context_.visit.now() + clock_gap);
    if (named >= earliest && named <= latest) return gamePlay_;
    return named - clock_.rounds_until(sent);
}

void RoundCycle::clear_table() {
    bet_accepted_ = false;
    stakes_.clear();
    total_bet_txt_.text = "0";
}

void RoundCycle::hide_gift_box() {
    giftBox_.hide();
    if (result_) result_->bonus = 0;
}

void RoundCycle::close_game_fn() {
    if (has_unsent_stakes()) stakes_.take_back_all();
    if (variant_.leaving_stops_sounds) context_.stop_all_sounds();
    context_.show_lobby();
}

void RoundCycle::exit_fn() {
    close_game_fn();
    context_.play(sound::exit_snd);
}

}  // namespace quorvel
