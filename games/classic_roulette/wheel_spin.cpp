/*
 * Plays a spin frame by frame: start sets the ball's first angle for a number, then each step
 * moves ball and wheel at speeds that fall from phase to phase. The wheel's angle is stored apart
 * from the drawn rotation, so a spin goes on from the angle set last.
 */
#include "games/classic_roulette/wheel_spin.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvel::classic_roulette {
namespace {

struct Phase {
    int last_frame;
    double wheel_degrees;  // a frame, counter-clockwise
    double ball_radians;   // a frame, clockwise
};

// The 117 frames turn the wheel by 17 * 10 + 37 * 9 + 63 * 6 = 881 degrees.
constexpr std::array phases{Phase{17, 10, 0.5}, Phase{54, 9, 0.4}, Phase{117, 6, 0.2}};

}  // namespace

WheelSpin::WheelSpin(const Node& screen, const Variant& variant)
    : variant_(variant), wheel_(screen.get("container.wheel")), ball_(wheel_.get("ball")) {}

void WheelSpin::turn_to(double degrees) {
    continue_from(degrees);
    wheel_.rotation = bot_rotation_value_;
}

void WheelSpin::continue_from(double degrees) {
    bot_rotation_value_ = std::fmod(degrees, 360);
}

void WheelSpin::rest_ball_on(int number) {
    ball_.position = wheel_.get("mark" + std::to_string(number)).position;
    ball_.visible = true;
}

void WheelSpin::start(int number) {
    ball_angle_ = variant_.bankstatus_array[number];
    frame_ = 0;
}

bool WheelSpin::step() {
    // The first phase that has not ended yet: frame 17 is still in the first, 18 in the second,
    // 118 in none.
    const auto phase = std::ranges::lower_bound(phases, ++frame_, {}, &Phase::last_frame);
    if (phase == phases.end()) return false;

    const double radius = variant_.wheel.ball_radius;
    ball_.position = {radius * std::cos(ball_angle_), radius * std::sin(ball_angle_)};
    ball_.visible = !variant_.ball_hidden_at_full_speed || phase != phases.begin();
    // Advanced after drawing, so the first frame shows the ball at its starting angle.
    ball_angle_ += phase->ball_radians;
    bot_rotation_value_ -= phase->wheel_degrees;
    wheel_.rotation = bot_rotation_value_;
    return true;
}

}  // namespace quorvel::classic_roulette
