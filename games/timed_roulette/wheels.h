#pragma once

#include "platform/visit.h"

namespace quorvel::timed_roulette {

/// The main wheel with its ball, and the result wheel. Between spins the main wheel turns idly, and the ball
/// rides along in its pocket.
class Wheels {
public:
    explicit Wheels(Visit& visit);

    void Spin_Wheel(int result, Step on_stop);
    bool spinning() const { return on_stop_ != nullptr; }
    void stand_still() { motion_.stop(); }

private:
    void ballMoves(int frame);
    void Spin_Stop();
    void Wheel_Rotation();
    void place_ball() const;

    Visit& visit_;
    Node& face_ = visit_.get("wheel.wclip");
    Node& ball_ = visit_.get("wheel.Ball");
    Node& ref_ = visit_.get("wheel.ref");
    Node& wheel2_ = visit_.get("wheel2");
    Node& result_face_ = wheel2_.get("wclip");
    Node& result_ball_ = wheel2_.get("ball");

    Task motion_;
    Step on_stop_;
    int angInd_ = 0;  // the result being spun
    double angle_ = 276.3;
    double radius_ = 120;
};

}  // namespace quorvel::timed_roulette
