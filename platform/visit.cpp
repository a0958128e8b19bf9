#include "platform/visit.h"

#include <algorithm>

namespace quorvel {

// A controller may refer to anything that was there before it.
Visit::~Visit() {
    while (!controllers_.empty()) controllers_.pop_back();
}

void Visit::connect(Sockets& sockets, const std::string& host, int port, Socket::Handlers handlers) {
    socket_ = sockets.connect(host, port,
                              {guard(std::move(handlers.on_connected)), guard(std::move(handlers.on_message)),
                               guard(std::move(handlers.on_lost))});
}

std::optional<Instant> Visit::next_due() {
    const auto timer = next_timer_due();
    if (!wants_frames()) return timer;
    const Instant frame = next_frame_after(now());
    return timer ? std::min(*timer, frame) : frame;
}

// A frame goes before a timer of the same instant, so what the timer starts begins with the next frame.
void Visit::run_due(Instant due) {
    const bool frame_due = due == next_frame_after(now());
    set_time(due);
    if (frame_due) {
        screen_->animate();
        run_frame_steps();
    } else {
        run_next_timer();
    }
}

void Visit::end() {
    ended_ = true;
    stop_all();
    disconnect();
    key_down.unhook_all();
    key_up.unhook_all();
    released.unhook_all();
    screen_->unhook_all();
}

}  // namespace quorvel
