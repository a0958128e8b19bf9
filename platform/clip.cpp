/*
 * Moves a clip through its numbered looks. Each change of look passes through `go_to`, which also
 * shows or hides the children bound to certain looks.
 */
#include "platform/clip.h"

#include <algorithm>
#include <cassert>

namespace quorvel {

Clip::Clip(std::string name, std::shared_ptr<const Reel> reel)
    : Node(std::move(name)), reel_(std::move(reel)) {
    // Also rules out an empty reel, so there is a look 1 to start on.
    assert(reel_->loop_to >= 1 && reel_->loop_to <= look_count());
}

void Clip::show_look(int number) {
    stop();
    go_to(number);
}

void Clip::show_look(std::string_view label) {
    const auto found = std::ranges::find(reel_->looks, label, &Look::label);
    assert(found != reel_->looks.end());
    show_look(static_cast<int>(found - reel_->looks.begin()) + 1);
}

void Clip::play_from(int number) {
    go_to(number);
    play();
}

void Clip::show_only_on(Node& child, int first_look, int last_look) {
    residents_.push_back({&child, first_look, last_look});
    // Goes to the current look again, to give the new child its visibility at once.
    go_to(look_);
}

void Clip::step_frame() {
    if (look_ < look_count()) {
        go_to(look_ + 1);
    } else if (reel_->loop_to == look_) {
        stop();
    } else {
        // With five looks and `loop_to` 3, playing runs 4, 5, 3, 4, 5.
        go_to(reel_->loop_to);
    }
}

void Clip::go_to(int number) {
    look_ = std::clamp(number, 1, look_count());
    for (const auto& [child, first, last] : residents_) child->visible = look_ >= first && look_ <= last;
}

}  // namespace quorvel
