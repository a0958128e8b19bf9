/*
 * Plays the rounds of a timed roulette by a countdown. timer_fn starts the steps at their seconds:
 * re-sync with the server, open betting, close it and send the stakes, then poll for the result.
 * completeWinValue_fn merely stores that result; the spin begins when the clock runs out, and
 * show_final_result settles the table. stakes_sent_ guards against a second bet and holds back a
 * new opening, and winNo_ must be filled between closing and the end of the clock.
 */
#include "games/timed_roulette/timed_roulette.h"

#include "games/common/round_requests.h"
#include "shell/sound_bank.h"

namespace quorvel::timed_roulette {
namespace {

constexpr int reminder_second = 30;
constexpr auto message_time = 1s;
constexpr auto history_delay = 2s;
constexpr int confirm_look = 1;
constexpr int accepted_look = 2;

Colour result_colour(PocketColour pocket) {
    if (pocket == PocketColour::red) return {0xFF0000};
    return pocket == PocketColour::green ? Colour{0x00CC00} : Colour{0xFFFF00};
}

// A slot has a field for each colour: a red entry in slot 3 goes to "R_3".
std::string history_field(PocketColour pocket, int slot) {
    return (pocket == PocketColour::red     ? "R_"
            : pocket == PocketColour::green ? "G_"
                                            : "B_") +
           std::to_string(slot);
}

}  // namespace

// The poll has one send for each ask, so the first network failure brings up the overlay at once.
// Five re-asks allow six asks in all; if the last still says "wait", timercomplete_fn finds winNo_
// empty and ends the game.
TimedRoulette::TimedRoulette(const Context& context, const TimedVariant& variant)
    : context_(context),
      variant_(variant),
      clock_(
          context.visit, [this](int remaining) { timer_fn(remaining); }, [this] { timercomplete_fn(); }),
      win_poll_(
          context, player_form(context.login, variant.game_id), {.sends = 1, .re_asks = 5},
          {.on_result = [this](const Answer& answer, Instant) { completeWinValue_fn(read_result(answer)); },
           .on_refusal = [this](const Answer&) { context_.show_lobby(); },
           .on_failure =
               [this](Failure failure) {
                   failure == Failure::network ? show_network_error() : context_.show_lobby();
               }}) {
    screen_.get<Text>("version_txt").text = context_.login.version_no;
    screen_.get<Text>(variant_.own("userName")).text = context_.login.user;
    hook_controls();
}

// Leaving gives nothing back: the lobby asks the server for the balance.
void TimedRoulette::hook_controls() {
    home_btn_.hook(Pointer::click, context_.show_lobby);
    networkerror_.hook(Pointer::click, context_.show_lobby);
    Bet_Confirm_.hook(Pointer::click, [this] {
        // An early confirmation ends betting for this round; the closing second later runs the
        // same function again.
        if (betting_.open() && betting_.stakes.total() > 0) close_and_send();
    });
    screen_.get(variant_.gamerules).hook(Pointer::press, [this] { rules_.visible = betting_.open(); });
    rules_.get("close_btn").hook(Pointer::press, [this] { rules_.visible = false; });
    screen_.get(variant_.own("Btn_Info")).hook(Pointer::press, [this] {
        if (betting_.open()) summary_.show_History_page();
    });
}

void TimedRoulette::initialLoading_fn(const Round& round, std::optional<int> winNo) {
    adopt(round);
    winNo_ = winNo;
    displayHistory_fn();
    // Too early to bet: the tick at the opening second will call restart_game.
    if (round.time_left > variant_.opening_second()) return show_message(TimedMessage::wait);
    if (clock_.in_betting_time()) return open_betting();
    // The poll second may have passed before the player came in. Between closing and that second
    // nothing is done here, as the tick is still to come.
    if (round.time_left <= poll_second) win_poll_.start();
}

// Steps are matched by equality, so a second that is skipped does not run its step;
// complete_restart makes up for closing and polling.
void TimedRoulette::timer_fn(int remaining) {
    show_dial(remaining);
    if (remaining == variant_.resync_second) restart_fn_call();
    if (remaining == variant_.opening_second()) restart_game();
    if (remaining == reminder_second) context_.play(sound::secondsleft_sound);
    if (remaining == closing_second) close_and_send();
    if (remaining == poll_second) win_poll_.start();
}

void TimedRoulette::timercomplete_fn() {
    needle_.visible = false;
    // close_and_send emptied winNo_, so a missing number means that no result has come for this
    // round, and there is nothing to spin to.
    if (!winNo_) return show_network_error();
    rotateBall_fn(*winNo_);
    clock_.start(variant_.round_length);
}

void TimedRoulette::show_dial(int remaining) const {
    needle_.visible = remaining < variant_.dial_span;
    needle_.get<Text>("display_txt").text = std::to_string(remaining);
    // The look rises as the time falls: with a dial_span of 60, 45 seconds left show look 15.
    needle_.get<Clip>("Timer_Anim").show_look(variant_.dial_span - remaining);
}

void TimedRoulette::restart_fn_call() {
    context_.api.call("start",
                      {{"uid", plain_number(context_.login.uid)}, {"game_id", std::string(variant_.game_id)}},
                      {.on_answer =
                           [this](const Answer& answer) {
                               // An answer whose status is neither true nor false changes nothing,
                               // and the clock runs on as it was.
                               if (answer["status"].is_true()) complete_restart(read_round(answer, variant_));
                               if (answer["status"].is_false()) show_network_error();
                           },
                       .on_failure = [this](Failure) { show_network_error(); }});
}

// No tick will come for the seconds that the clock jumps over, so the steps that end a round are made up for.
void TimedRoulette::complete_restart(const Round& round) {
    // An answer that comes after the overlay is up must not start the clock again.
    if (networkerror_.visible) return;
    // The old time has to be read before adopt restarts the clock. Going from 40 to 10 jumps over
    // 15, whereas from 15 to 10 does not, because the tick for 15 has already run.
    const auto jumps_over = [&round, before = clock_.remaining()](int second) {
        return before > second && round.time_left <= second;
    };
    adopt(round);
    // By the poll second the result is drawn, and stakes would go out too late.
    if (jumps_over(poll_second) && !stakes_sent_) betting_.take_back_all();
    // Closing goes before polling, since it empties winNo_ and would otherwise come on top of the
    // new ask.
    if (jumps_over(closing_second)) close_and_send();
    if (jumps_over(poll_second)) win_poll_.start();
}

void TimedRoulette::adopt(const Round& round) {
    adopt_credit(round.credit);
    gamePlay_ = round.game_play;
    history_ = round.history;
    clock_.start(round.time_left);
}

void TimedRoulette::adopt_credit(double credit) {
    // take_credit is told whether the stakes are already with the server; if it returns false, the
    // table is emptied with a refund.
    if (!betting_.stakes.take_credit(credit, stakes_sent_)) betting_.take_back_all();
}

// Only a re-sync that moved the clock can bring the opening second while a round is still being played out.
void TimedRoulette::restart_game() {
    // Returning here leaves betting closed for the whole round. show_final_result clears
    // stakes_sent_ and so makes the next opening possible.
    if (stakes_sent_ || wheels_.spinning()) return;
    bonus_ = 1;
    totWon_ = 0;
    home_btn_.visible = true;
    Msg_.visible = false;
    giftBox_.hide();
    Total_won_txt_.text.clear();
    flying_coins_.removeMovingCoins_fn();
    displayHistory_fn();
    open_betting();
}

void TimedRoulette::open_betting() {
    tip_.visible = next_round_.visible = false;
    // The id is built from gamePlay_, so the round must have been adopted before betting opens.
    screen_.get<Text>("hand_id").text = hand_id();
    if (variant_.opening_message) flash_message(TimedMessage::place_bets);
    Bet_Confirm_.show_look(confirm_look);
    Bet_Confirm_.visible = true;
    context_.play("playplease");
    betting_.enableBetting_fn();
}

// The stakes stay on the table, because sendValues reads them and the winning coins are lifted
// from them later. The home button stays hidden until restart_game.
void TimedRoulette::close_betting() {
    betting_.disableBetting_fn();
    betting_.gameMsg_hide();
    giftBox_.hide();
    next_round_.visible = true;
    Bet_Confirm_.show_look(confirm_look);
    Bet_Confirm_.visible = rules_.visible = home_btn_.visible = false;
}

void TimedRoulette::close_and_send() {
    context_.play("nobets_pls");
    close_betting();
    Total_won_txt_.text.clear();
    // The number of the round before must not survive, or timercomplete_fn would spin to it if the
    // poll failed to bring a new one.
    winNo_.reset();
    // This runs twice after an early confirmation, at the click and at the closing second; the
    // flag keeps the bet from being sent again.
    if (!stakes_sent_ && betting_.stakes.total() > 0) sendValues();
}

void TimedRoulette::sendValues() {
    // Set before the call, so that the closing second cannot send a second bet while the answer is
    // still awaited.
    stakes_sent_ = true;
    Form form = bet_form(context_.login, variant_.game_id, betting_.stakes, gamePlay_);
    form["roulette_win_values"] =
        comma_list(betting_.positions.table().win_values(betting_.stakes.values(), timed_payout));
    context_.api.call("bet", form,
                      {.on_answer =
                           [this](const Answer& answer) {
                               answer["status"].is_true() ? bet_completed() : context_.show_lobby();
                           },
                       .on_failure = [this](Failure) { context_.show_lobby(); }});
}

void TimedRoulette::bet_completed() {
    if (betting_.open()) return;  // so late that it would pass for the next round's
    Bet_Confirm_.show_look(accepted_look);
    // After an early confirmation the accepted look stays up for the rest of the betting time;
    // later on the short message has to do.
    Bet_Confirm_.visible = clock_.in_betting_time();
    home_btn_.visible = false;
    flash_message(TimedMessage::accepted);
}

void TimedRoulette::completeWinValue_fn(const Result& result) {
    adopt_credit(result.credit);
    winNo_ = result.winNumber;
    history_ = result.history;
    bonus_ = result.bonus;
    totWon_ = result.winAmount;
    // The total is read now because show_final_result empties the table, and rounds without a sent
    // bet get no row.
    if (stakes_sent_) summary_.add({hand_id(), result.winNumber, betting_.stakes.total(), totWon_});
}

void TimedRoulette::rotateBall_fn(int number) {
    // Taken while the round's stakes are still on the table, so that they can be offered as a
    // rebet after it is cleared.
    betting_.stakes.take_rebet_snapshot();
    context_.stop_all_sounds();
    context_.play("roulettesound_new");
    tip_.visible = home_btn_.visible = false;
    wheels_.Spin_Wheel(number, [this, number] { show_final_result(number); });
}

void TimedRoulette::show_final_result(int number) {
    context_.stop_all_sounds();
    context_.play("roul_ending");
    context_.play(sound::voice_of(number));
    // The marker is placed over the winning number's own field on the table.
    tip_.position = betting_.positions.number_clip(number).position;
    tip_.visible = true;
    giftBox_.show(bonus_, look::idle);

    // The winning coins must be lifted before resetToZero_fn empties the table, or there would be
    // none to send off.
    flying_coins_.winCoins_fn(betting_.positions, number);
    betting_.resetToZero_fn();
    stakes_sent_ = false;

    // Written after resetToZero_fn, which blanks this same text.
    Text& result_text = screen_.get<Text>("winval_timer_txt");
    result_text.text = std::to_string(number);
    result_text.style.colour = result_colour(colour_of(number));
    Total_won_txt_.text = "You Won " + two_decimals(totWon_);
    // history_ already contains the new result, but the strip waits two seconds after the ball has
    // stopped.
    context_.visit.after(history_delay, [this] { displayHistory_fn(); });
}

void TimedRoulette::displayHistory_fn() const {
    const Node& strip = screen_.get(variant_.own("hist_pan"));
    // A slot's colour can change between rounds, so old fields are blanked first. Children of the
    // strip must be Text, as the cast throws on anything else.
    for (const auto& field : strip.children()) dynamic_cast<Text&>(*field).text.clear();
    history_.for_each_slot(timed_history_slots, [&](int slot, const History::Entry& entry) {
        strip.get<Text>(history_field(entry.single_zero_colour(), slot)).text = entry.text;
    });
}

void TimedRoulette::show_message(TimedMessage message) const {
    // The values of TimedMessage serve as look numbers of Msg_, so the two have to stay in step.
    Msg_.show_look(static_cast<int>(message));
    Msg_.visible = true;
}

void TimedRoulette::flash_message(TimedMessage message) const {
    show_message(message);
    context_.visit.after(message_time, [this] { Msg_.visible = false; });
}

std::string TimedRoulette::hand_id() const {
    return plain_number(context_.login.uid) + "RT6" + gamePlay_;
}

// The round cannot go on: everything stops, and the overlay leaves only the way to the lobby.
void TimedRoulette::show_network_error() {
    wheels_.stand_still();
    clock_.stop();
    win_poll_.cancel_wait();
    flying_coins_.remove_at_once();
    // No refund is made here, since the lobby fetches the balance anew.
    betting_.resetToZero_fn();
    summary_.hide_History_page();
    // This is also the flag by which complete_restart knows that the game has ended.
    networkerror_.visible = true;
}

}  // namespace quorvel::timed_roulette
