/*
 * Turns the three wheels, either freely or towards a given result, and shows that result once the
 * last one stops. rotate_wheel_fn() stores the digits and the callback, then spin_step() works out
 * each face's angle from the frame number alone. The wheels stop one after another, each followed
 * by its panel after a delay; the last stop ends the motion, shows the result and calls on_stop_.
 * Both kinds of turning share motion_.
 */
#include "games/triple_chance/three_wheels.h"

#include "games/common/looks.h"
#include "games/common/tables/triple_chance_board.h"
#include "shell/sound_bank.h"

namespace quorvel::triple_chance {
namespace {

// Angles are in degrees and speeds in degrees a frame.
constexpr int fast_frames = 36;
constexpr double slowdown = 0.1;
constexpr double free_speed = 10;

struct Run {
    double direction;
    double launch_angle;
    double speed;
    int stop_frame;  // of the slowing
    Duration panel_delay;

    /// For each digit, where the slowing must begin for the wheel to stop on it.
    std::array<double, 10> tripple_wheel_pos;

    // The fast part ignores the digit; the slowing then starts over from the angle listed for it.
    // The formula adds up steps that shrink by slowdown: the first wheel with digit 0 stands at
    // 169, 183.9 and 198.7 in its first three slowing frames.
    double angle(int frame, int digit) const {
        if (frame <= fast_frames) return launch_angle + direction * speed * frame;
        const int moves = frame - fast_frames - 1;
        return tripple_wheel_pos[digit] + direction * moves * (speed - slowdown * (moves + 1) / 2);
    }
};

// The last wheel must have the largest stop_frame, because spin_step() ends the whole motion on
// it.
constexpr std::array<Run, 3> runs{{
    {+1, 15, 15, 51, 500ms, {169, 241, 313, 385, 97, 205, 133, 61, 349, 277}},
    {-1, 15, 15, 101, 500ms, {23, 95, 167, 239, 311, 59, 347, 275, 203, 131}},
    {+1, 25, 17, 161, 100ms, {189, 262, 333, 45, 118, 225, 154, 82, 9, 297}},
}};
constexpr int wheel_count = runs.size();

}  // namespace

ThreeWheels::ThreeWheels(const Context& context)
    : context_(context),
      wheels_{{
          {screen_.get("tripple_wheel1"), screen_.get("blue_top"), screen_.get<Text>("blue_top.blue_triple")},
          {screen_.get("tripple_wheel2"), screen_.get("blue_mid"), screen_.get<Text>("blue_mid.blue_double")},
          {screen_.get("tripple_wheel3"), screen_.get("blue_bottom"),
           screen_.get<Text>("blue_bottom.blue_single")},
      }} {
    stand_still();
    rest_on({});
}

void ThreeWheels::rest_on(const Digits& digits) const {
    // While the wheels turn, the spin decides the angles, so a call in that time changes nothing.
    if (turning()) return;
    for (int i = 0; i < wheel_count; ++i) wheels_[i].face.rotation = last_posArr[i][digits[i]];
}

void ThreeWheels::begin_turning(bool free) {
    free_ = free;
    hide_panels();
    // A delay left over from the round before would otherwise bring its panel up during the new
    // spin.
    for (Wheel& wheel : wheels_) wheel.panel_delay.stop();
    tripleCenter_.visible = false;
    main_txt_.text.clear();
    inner_rotating_wheel_.visible = true;
    inner_rotating_wheel_.play();
    context_.play("spinSound");
}

// Has no end of its own: it goes on until rotate_wheel_fn() puts its motion in place of this one
// or stand_still() is called. At 10 degrees a frame, a full turn takes 36 frames.
void ThreeWheels::spin_freely() {
    begin_turning(/*free=*/true);
    motion_ = context_.visit.each_frame([this] {
        for (int i = 0; i < wheel_count; ++i) wheels_[i].face.rotation += runs[i].direction * free_speed;
    });
}

void ThreeWheels::rotate_wheel_fn(const AngleNo& result, Step on_stop) {
    begin_turning(/*free=*/false);
    digits_ = result.result;
    center_position_ = result.center_position;
    on_stop_ = std::move(on_stop);
    // Puts the faces on their launch angles at once. It reads digits_, so the result must be
    // stored before.
    spin_step(0);
    motion_ = context_.visit.each_frame([this, frame = 0]() mutable { spin_step(++frame); });
}

void ThreeWheels::spin_step(int frame) {
    const int slowing_frame = frame - fast_frames;
    const bool last = slowing_frame == runs.back().stop_frame;
    // Done before the wheels are handled, so that the stop sound of the last wheel is not cut off
    // as well.
    if (last) context_.stop_all_sounds();
    for (int i = 0; i < wheel_count; ++i) {
        if (slowing_frame < runs[i].stop_frame) wheels_[i].face.rotation = runs[i].angle(frame, digits_[i]);
        if (slowing_frame == runs[i].stop_frame) stop_wheel(i);
        if (slowing_frame >= runs[i].stop_frame) bring_up_panel(i);
    }
    if (!last) return;
    // Stopped before the callback runs, so that a turn started from there would not be ended by
    // this line.
    motion_.stop();
    show_result();
    on_stop_();
}

void ThreeWheels::stop_wheel(int index) {
    Wheel& wheel = wheels_[index];
    context_.play(sound::cling_snd);
    // Sets the exact resting angle that rest_on() uses for this digit, in place of the one the
    // slowing formula would reach.
    wheel.face.rotation = last_posArr[index][digits_[index]];
    wheel.digit.text = std::to_string(digits_[index]);
}

// Asked for on every frame, so that a panel comes back if a new round hides it in mid-spin.
void ThreeWheels::bring_up_panel(int index) {
    Wheel& wheel = wheels_[index];
    if (wheel.panel.visible || wheel.panel_delay.running()) return;
    wheel.panel_delay =
        context_.visit.start_delay(runs[index].panel_delay, [&wheel] { wheel.panel.visible = true; });
}

void ThreeWheels::show_result() const {
    inner_rotating_wheel_.show_look(still_inner_wheel_look);
    inner_rotating_wheel_.visible = false;
    winGlow90_.visible = tripleCenter_.visible = true;
    winGlow90_.play_from(look::lit);
    // The position is checked before the cast; anything outside 1 to look_count() shows the idle
    // look.
    const bool has_look = center_position_ >= 1 && center_position_ <= tripleCenter_.look_count();
    tripleCenter_.show_look(has_look ? static_cast<int>(center_position_) : look::idle);
    // Joins the digits in wheel order, such as "407". It appends, so it relies on begin_turning()
    // having emptied the text.
    for (const Wheel& wheel : wheels_) main_txt_.text += wheel.digit.text;
}

// Breaks off a turn without calling on_stop_ and leaves the faces at the angle they have reached.
void ThreeWheels::stand_still() {
    motion_.stop();
    for (Wheel& wheel : wheels_) wheel.panel_delay.stop();
    inner_rotating_wheel_.show_look(still_inner_wheel_look);
}

void ThreeWheels::hide_panels() const {
    for (const Wheel& wheel : wheels_) wheel.panel.visible = false;
    winGlow90_.show_look(look::idle);
    winGlow90_.visible = false;
}

}  // namespace quorvel::triple_chance
