#pragma once

#include "games/classic_roulette/variant.h"

namespace quorvel::classic_roulette {

/// The wheel, and the ball that runs on it against its turn.
class WheelSpin {
public:
    WheelSpin(const Node& screen, const Variant& variant);

    /// Turns the wheel at once, as on entering.
    void turn_to(double degrees);

    /// Where the wheel goes on from with the next step of a spin.
    void continue_from(double degrees);
    void rest_ball_on(int number);

    void start(int number);

    /// Shows the spin's next frame; false once there is none.
    bool step();

private:
    const Variant& variant_;
    Node& wheel_;
    Node& ball_;
    double bot_rotation_value_ = 0;  // degrees
    double ball_angle_ = 0;          // radians, on the wheel
    int frame_ = 0;
};

}  // namespace quorvel::classic_roulette
