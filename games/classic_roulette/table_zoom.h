#pragma once

#include "platform/clip.h"
#include "platform/visit.h"

namespace quorvel::classic_roulette {

/// Fun Roulette's zoom. While it is on, a press on the table enlarges the table, and a spin the wheel.
class TableZoom {
public:
    explicit TableZoom(Visit& visit);

    bool on() const;

    /// Brings back the small layout, with the wheel.
    void removeZoomingFN();

    /// Enlarges the table over the wheel.
    void big_view_fn();

    void begin_spin();

    /// With the zoom on, the wheel lingers and then shrinks back, after which `on_zoomed_back` runs.
    void end_spin(Step on_zoomed_back);

private:
    void wheelZoomingfN();
    void move_controls(bool big);

    Visit& visit_;
    Clip& roulWheelZoom_ = visit_.get<Clip>("roulWheelZoom");
    Node& container_ = visit_.get("container");
    Node& roulette_wheel_bg_ = container_.get("roulette_wheel_bg");
    PointerHandler toggle_ = [this] { wheelZoomingfN(); };
    bool big_ = false;
};

}  // namespace quorvel::classic_roulette
