/*
 * Moves nodes to a place or scale on the scheduler's time. A tween joins the list in start, takes
 * its origin in begin once its delay is over, follows the frames through move, and lands exactly
 * on its target in complete. The callbacks hold references to list entries, which stay valid while
 * other tweens come and go.
 */
#include "platform/tween.h"

#include <cmath>

namespace quorvel {

void Tweens::start(Node& node, Tween tween) {
    running_.remove_if([&](Running& earlier) {
        if (earlier.node.lock().get() != &node) return false;
        // Only the shared property changes hands: a move with scaling that meets a new scale goes
        // on moving.
        if (tween.position) earlier.tween.position.reset();
        if (tween.scale) earlier.tween.scale.reset();
        return !earlier.tween.position && !earlier.tween.scale;
    });
    Running& running = running_.emplace_back(Running{node.weak_from_this(), std::move(tween)});
    if (running.tween.delay == Duration::zero()) {
        begin(running);
    } else {
        running.timer = scheduler_.start_delay(running.tween.delay, [this, &running] { begin(running); });
    }
}

void Tweens::cancel(const Node& node) {
    running_.remove_if([&](const Running& running) { return running.node.lock().get() == &node; });
}

void Tweens::begin(Running& running) {
    if (const auto node = running.node.lock()) {
        // Read after the delay, so the tween sets out from where the node stands by then.
        running.from_position = node->position;
        running.from_scale = node->scale;
    }
    running.timer = scheduler_.start_delay(running.tween.duration, [this, &running] { complete(running); });
    running.frames = scheduler_.each_frame([this, &running, began = scheduler_.now()] {
        move(running, std::chrono::duration<double>(scheduler_.now() - began) / running.tween.duration);
    });
}

void Tweens::complete(Running& running) {
    move(running, 1);
    // Moved out first, because the next line destroys `running`. The step runs last, when it can
    // start another tween of this node.
    const Step on_complete = running.node.expired() ? Step{} : std::move(running.tween.on_complete);
    running_.remove_if([&](const Running& other) { return &other == &running; });
    if (on_complete) on_complete();
}

void Tweens::move(const Running& running, double progress) {
    const auto node = running.node.lock();
    if (!node) return;
    const Tween& tween = running.tween;
    // Slowing is ahead of linear until the end: at 0.5 it gives 0.5 * 1.5 = 0.75, at 1 it gives 1.
    const double t = tween.easing == Easing::linear ? progress : progress * (2 - progress);
    if (const auto& to = tween.position) {
        node->position = {std::lerp(running.from_position.x, to->x, t),
                          std::lerp(running.from_position.y, to->y, t)};
    }
    if (const auto& to = tween.scale) {
        node->scale = {std::lerp(running.from_scale.x, to->x, t), std::lerp(running.from_scale.y, to->y, t)};
    }
}

}  // namespace quorvel
