/*
 * Pops one picture per timer step: a tween grows it, and the end of that growth both shrinks it
 * again and asks whether to stop. Steps and growth overlap, so `steps_taken_` has moved on by the
 * time a pop ends.
 */
#include "games/wheel/zoom_chase.h"

namespace quorvel::wheel {
namespace {

constexpr int laps = 3;
constexpr auto step_interval = 250ms;
constexpr auto growth_time = 300ms;  // longer than a step, so a pop ends two pictures behind the chase
constexpr auto shrink_time = 100ms;
constexpr Scale smallest{0.1, 0.1};
constexpr Scale largest{1.1, 1.1};

}  // namespace

void ZoomChase::start() {
    steps_taken_ = 0;
    steps_ =
        context_.visit.start_timer(step_interval, Scheduler::without_end, [this] { each_pos_zoom_anim(); });
    each_pos_zoom_anim();
}

void ZoomChase::each_pos_zoom_anim() {
    Node& picture = board_.position(steps_taken_ % board_.size());
    context_.play("snd_titli_anim");
    picture.scale = smallest;
    context_.visit.tweens.start(picture,
                                {.duration = growth_time,
                                 .scale = largest,
                                 .easing = Easing::linear,
                                 .on_complete = [this, &picture] { zoomIn_Tween_completed(picture); }});
    // With twelve pictures this is the 36th step.
    if (++steps_taken_ == laps * board_.size()) on_exhausted_();
}

void ZoomChase::zoomIn_Tween_completed(Node& picture) {
    context_.visit.tweens.start(picture,
                                {.duration = shrink_time, .scale = Scale{}, .easing = Easing::linear});
    const bool first_lap_done = steps_taken_ >= board_.size();
    // The question is about the picture due next, not the one that just popped: after 14 steps it
    // is picture 2, which then does not pop. A pop still growing when the chase stops ends here
    // too, and must not ask again.
    if (steps_.running() && first_lap_done && stops_at_(steps_taken_ % board_.size())) steps_.stop();
}

}  // namespace quorvel::wheel
