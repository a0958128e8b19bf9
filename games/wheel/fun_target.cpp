/*
 * Plays Fun Target on top of a `RoundCycle`, which calls back into this class for each phase of
 * the round. An answer with the win is checked against the stakes and handed to the cycle; the
 * spin then runs frame by frame over a fixed distance and ends by setting the wheel on the
 * number's resting angle. Betting itself is left to `betting_`, and both work on the stakes in
 * `board_`.
 */
#include "games/wheel/fun_target.h"

#include <cmath>

#include "games/common/tables/wheel_games.h"
#include "shell/sound_bank.h"

namespace quorvel::wheel {
namespace {

constexpr RoundCycle::Variant variant{
    .game_id = FunTarget::launch.game_id,
    .highest_number = fun_target_numbers - 1,
    .info_txt = "fortune_info_txt",
    .balance_txt = "fortuneBalance_txt",
    .total_bet_txt = "fortune_total_bet_txt",
    .total_won_txt = "fortune_total_won_txt",
    .bet_ok_btn = "fortune_bet_ok_btn",
    .take_btn = "fortune_take_btn",
    .count_up_tick = 30ms,
    .leaving_stops_sounds = true,
    .any_win_refusal_closes = false,
};

constexpr int history_slots = 10;
constexpr double payout_factor = 10;

constexpr std::string_view spin_sound = "spin_win_sound";
constexpr int spin_frames = 121;
constexpr int second_sound_frame = 50;
// Frames 1 to 120 move the wheel, from 15 degrees down to 3.1, which makes 1086 degrees in all. A
// change to the speed, the slowdown or the frame count shifts where each spin ends.
constexpr double first_speed = 15;  // degrees a frame
constexpr double slowdown = 0.1;

bool same_to_the_hundredth(double a, double b) {
    // Half a hundredth still counts as equal, and the tiny extra absorbs rounding in the doubles:
    // 12.345 and 12.35 are the same.
    return std::abs(a - b) < 0.005 + 1e-9;
}

}  // namespace

FunTarget::Start FunTarget::read_start(const Answer& answer) {
    std::array<std::string, fun_target_numbers> stake_keys;
    for (int number = 0; number < fun_target_numbers; ++number) {
        stake_keys[number] = "bet" + std::to_string(number) + "_value";
    }
    // A missing joker counts as 1, which leaves wins unmultiplied.
    return {.round = read_running_round(answer, "fortune_", stake_keys, variant.highest_number),
            .joker = answer["fortune_joker"].numeric().value_or(1)};
}

FunTarget::FunTarget(const Context& context, Kept& /*kept*/, const Start& start)
    : context_(context),
      board_(screen_, "fortune_bet", fun_target_numbers, context.login.game_balance),
      rack_(screen_, "fortune_coin_", fun_target_coins, fun_target_coins.front()),
      cycle_(context, variant, *this, board_.stakes, rack_) {
    screen_.get(variant.take_btn).hook(Pointer::click, [this] { cycle_.take_fn(); });
    screen_.get("fortune_exit_btn").hook(Pointer::click, [this] { cycle_.exit_fn(); });
    context_.visit.key_down.hook([this](const KeyEvent& key) {
        if (key.code == key::space && cycle_.take_possible()) cycle_.take_fn();
    });
    // Comes last, when every member is built, since the cycle can reach `betting_` through the
    // overrides.
    initial_conditions(start);
}

void FunTarget::initial_conditions(const Start& start) {
    rest_wheel_on(start.round.win_position.value_or(0), start.joker);
    const auto state = cycle_.initial_conditions(start.round);
    time_txt_.text = "0 : " + std::to_string(cycle_.remaining());
    if (state != RoundCycle::EntryState::WIN_PENDING) return;
    // A win that is still to be taken shows its number animated, as it would be after a spin.
    if (start.round.win_position) board_.position(*start.round.win_position).play();
    cycle_.show_info("Please Take The Winning Points And Your Minimum Bet is 1");
}

void FunTarget::history_fn(const History& history) {
    history.for_each_slot(history_slots, [this](int slot, const History::Entry& entry) {
        screen_.get<Text>("hst_" + std::to_string(slot)).text = entry.text;
    });
}

// The seconds that a time fix adds to a round pass unseen.
void FunTarget::show_countdown(int remaining) {
    if (remaining < closing_second) diamond_.show_look(look::idle);
    if (remaining < TimeFix::round_length) time_txt_.text = "0 : " + std::to_string(remaining);
}

void FunTarget::end_betting_time() {
    diamond_.show_look(look::idle);
    betting_.end_betting_time();
    // The notice appears only if there is no accepted bet, no win and no unsent stake.
    if (!cycle_.bet_accepted() && cycle_.won_amount() == 0 && !cycle_.has_unsent_stakes()) {
        cycle_.show_info("Bet Time Over");
    }
}

// A win that is not what the stakes on this table earn means that client and server disagree about the bet.
void FunTarget::completed_access_win_value(const Answer& answer, Duration /*remaining_when_asked*/) {
    RoundCycle::Result result{.winNumber = answer["winNumber"].whole_number(0, variant.highest_number),
                              .winAmount = answer["winAmount"].amount(),
                              .bonus = answer["fortune_joker"].numeric().value_or(1),
                              .history = History(answer["history"])};
    // A stake of 5 on the winning number with a joker of 2 must earn 5 * 2 * 10 = 100; with no
    // stake there, 0. Any other amount closes the game before the result is held, so it is never
    // spun.
    const double expected = board_.stakes.value(result.winNumber) * result.bonus * payout_factor;
    if (!same_to_the_hundredth(result.winAmount, expected)) return cycle_.close_game_fn();
    joker_ = result.bonus;
    cycle_.hold(std::move(result));
}

void FunTarget::rotate_wheel_fn() {
    star_bg_.show_look(fun_target_look::still_stars);
    diamond_.show_look(look::idle);
    // The distance of a spin is fixed, so the number is chosen by the angle at which the wheel
    // starts.
    wheel_.rotation = fortune_wheelArray[cycle_.result().winNumber];
    context_.play(spin_sound);
    spin_ = context_.visit.each_frame([this, frame = 0]() mutable { spin_step(++frame); });
}

void FunTarget::spin_step(int frame) {
    if (frame == spin_frames) return end_spin();
    wheel_.rotation += first_speed - slowdown * (frame - 1);
    inner_circle_.play();
    // Halfway through, the sound is stopped and started afresh to cover the rest of the spin.
    if (frame != second_sound_frame) return;
    context_.stop_all_sounds();
    context_.play(spin_sound);
}

void FunTarget::end_spin() {
    // Number and outcome are read before `cycle_.end_spin()`, so the lines after it do not depend
    // on what the cycle still holds.
    const int number = cycle_.result().winNumber;
    const bool won = cycle_.result().winAmount > 0;
    spin_.stop();
    rest_wheel_on(number, joker_);
    diamond_.play();
    star_bg_.play();
    context_.stop_all_sounds();
    context_.play(sound::for_wheel_end_snd);
    context_.play(won ? sound::for_win : sound::for_los);

    cycle_.end_spin();
    board_.redraw();
    // Must follow the redraw, which ends any animation.
    if (won) board_.position(number).play();
}

void FunTarget::show_taken(const Take::Taken& taken) {
    board_.redraw();
    rest_wheel_on(taken.winNumber, taken.fortune_joker);
}

// Without a number the wheel keeps its angle, but the centre still changes to suit the joker.
void FunTarget::rest_wheel_on(std::optional<int> number, double joker) {
    if (number) wheel_.rotation = fortune_lastpositionArray[*number];
    inner_circle_.show_look(joker > 1 ? fun_target_look::joker_centre : fun_target_look::plain_centre);
}

}  // namespace quorvel::wheel
