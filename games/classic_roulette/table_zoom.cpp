/*
 * Moves the stage between three layouts: small table with the wheel, big table without it, and big
 * wheel for the spin. The zoom button's frame holds the on state, and big_ tells whether the
 * controls stand in the big layout. begin_spin does not make the container visible again, so the
 * big view must be left through removeZoomingFN before a spin.
 */
#include "games/classic_roulette/table_zoom.h"

#include "games/common/tables/classic_roulette_stage.h"

namespace quorvel::classic_roulette {
namespace {

constexpr int zoom_on = 1;
constexpr int zoom_off = 2;
constexpr auto move_time = 500ms;
constexpr auto time_to_read_result = 2s;

constexpr Point place(fun_layout::Pair pair) {
    return {pair.x, pair.y};
}

constexpr Scale scale(fun_layout::Pair pair) {
    return {pair.x, pair.y};
}

}  // namespace

TableZoom::TableZoom(Visit& visit) : visit_(visit) {
    roulWheelZoom_.show_look(zoom_on);
    roulWheelZoom_.hook(Pointer::press, toggle_);
}

bool TableZoom::on() const {
    return roulWheelZoom_.look() == zoom_on;
}

void TableZoom::wheelZoomingfN() {
    roulWheelZoom_.show_look(on() ? zoom_off : zoom_on);
    if (big_) removeZoomingFN();
}

void TableZoom::big_view_fn() {
    container_.visible = false;
    move_controls(true);
}

void TableZoom::removeZoomingFN() {
    move_controls(false);
    container_.visible = true;
    container_.scale = scale(fun_layout::resting_wheel_scale);
}

void TableZoom::move_controls(bool big) {
    // A repeated call for the same layout starts no new moves, so callers need not check where the
    // controls stand.
    if (std::exchange(big_, big) == big) return;
    for (const auto& mover : fun_layout::movers) {
        visit_.tweens.start(visit_.get(mover.name),
                            {.duration = move_time, .position = place(big ? mover.big : mover.small)});
    }
    const Scale table_scale = scale(big ? fun_layout::big_table_scale : fun_layout::small_table_scale);
    visit_.tweens.start(visit_.get("roulette_table"), {.duration = move_time, .scale = table_scale});
}

void TableZoom::begin_spin() {
    // With the switch dead during the spin, on() gives end_spin the same answer as here; otherwise
    // a wheel enlarged now could be left big.
    roulWheelZoom_.unhook(Pointer::press, toggle_);
    if (!on()) return;
    roulette_wheel_bg_.visible = true;
    visit_.tweens.start(container_, {.duration = move_time,
                                     .position = place(fun_layout::spinning_wheel_place),
                                     .scale = scale(fun_layout::spinning_wheel_scale)});
}

void TableZoom::end_spin(Step on_zoomed_back) {
    roulWheelZoom_.hook(Pointer::press, toggle_);
    if (!on()) return;
    // Runs about 2.5 s after the stop: 2 s of delay, then 500 ms of movement.
    const auto roulette_wheel_bg_invisible_fn = [this, on_zoomed_back = std::move(on_zoomed_back)] {
        roulette_wheel_bg_.visible = false;
        container_.scale = scale(fun_layout::resting_wheel_scale);
        on_zoomed_back();
    };
    visit_.tweens.start(container_, {.duration = move_time,
                                     .position = place(fun_layout::resting_wheel_place),
                                     .scale = scale(fun_layout::returning_wheel_scale),
                                     .delay = time_to_read_result,
                                     .on_complete = roulette_wheel_bg_invisible_fn});
}

}  // namespace quorvel::classic_roulette
