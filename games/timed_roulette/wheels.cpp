#include "games/timed_roulette/wheels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace quorvel::timed_roulette {
namespace {

// Every launch is the same, so how much the ball slows each frame decides the pocket in which it stops.
constexpr std::array<double, 37> ballSpeedArray{
    0.2137, 0.1952, 0.2227, 0.211,  0.2194, 0.1904, 0.2287, 0.2055, 0.2392, 0.2001, 0.2426, 0.2355, 0.2082,
    0.2322, 0.1978, 0.2167, 0.1929, 0.2256, 0.2029, 0.218,  0.1966, 0.2211, 0.2016, 0.2407, 0.1917, 0.224,
    0.2122, 0.2304, 0.2068, 0.2041, 0.2373, 0.1989, 0.2151, 0.194,  0.2273, 0.2095, 0.2338};

// For each result, the rotation that brings its pocket under the result wheel's fixed ball.
constexpr std::array<double, 37> wheel2Pos{
    -5,     130,    -64,   14,    -45,    170,   -102.5, 52.6, -161, 91.7, 180,    -141,  33.6,
    -121.4, 111.5,  -24.7, 150.5, -82.8,  72,    -34,    121,  -54,  82,   -169.8, 160.4, -72.8,
    4.9,    -111.5, 43.7,  63,    -150.8, 101.8, -14.6,  141,  -92,  24.4, -131};

// Angles are in degrees and speeds in degrees a frame.
constexpr double launch_face_angle = 54.2;
constexpr double launch_ball_angle = 270;
constexpr double launch_ball_speed = 24;
constexpr double idle_speed = 1;
constexpr double result_wheel_speed = 4;

/// A value that falls by a step each frame, for so many frames.
struct Ramp {
    double start;
    double step;
    int frames;

    double at(int frame) const { return start - step * std::min(frame, frames); }
};
constexpr Ramp rotSpeed{4, 0.03, 101};
constexpr Ramp ball_radius{180, 1.4, 43};

Ramp ballSpeed(int result) {
    const double slowdown = ballSpeedArray[result];
    return {launch_ball_speed, slowdown,
            static_cast<int>(std::ceil((launch_ball_speed - idle_speed) / slowdown))};
}

}  // namespace

Wheels::Wheels(Visit& visit) : visit_(visit), motion_(visit.each_frame([this] { Wheel_Rotation(); })) {}

void Wheels::Spin_Wheel(int result, Step on_stop) {
    angInd_ = result;
    on_stop_ = std::move(on_stop);
    face_.rotation = launch_face_angle;
    angle_ = launch_ball_angle;
    radius_ = ball_radius.start;
    place_ball();
    ball_.visible = wheel2_.visible = true;
    result_ball_.visible = false;
    motion_ = visit_.each_frame([this, frame = 0]() mutable { ballMoves(frame++); });
}

void Wheels::ballMoves(int frame) {
    face_.rotation += rotSpeed.at(frame);
    result_face_.rotation += result_wheel_speed;
    radius_ = ball_radius.at(frame);
    place_ball();

    const Ramp speed = ballSpeed(angInd_);
    angle_ -= speed.at(frame);
    if (frame == speed.frames) Spin_Stop();
}

void Wheels::Spin_Stop() {
    result_face_.rotation = wheel2Pos[angInd_];
    result_ball_.visible = true;
    motion_ = visit_.each_frame([this] { Wheel_Rotation(); });
    std::exchange(on_stop_, nullptr)();
}

void Wheels::Wheel_Rotation() {
    face_.rotation += idle_speed;
    place_ball();
    angle_ += idle_speed;
}

void Wheels::place_ball() const {
    ball_.position = ref_.position + on_circle(radius_, angle_);
}

}  // namespace quorvel::timed_roulette
