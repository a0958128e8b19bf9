#include "host/event_pump.h"

#include <algorithm>

namespace quorvel::host {
namespace {

// After a longer stall the rest of the lost time is skipped, as it is when the machine sleeps. Playing it all
// would fire every missed round's sounds and requests at once; the games set their clocks by the server.
constexpr Duration longest_catch_up = 10s;

}  // namespace

EventPump::EventPump(Stage& stage) : stage_(stage), origin_(Clock::now() - stage.now()) {
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { deliver([] {}); });
    alarm_.start(0ms);
}

void EventPump::deliver(const Step& event) {
    catch_up();
    event();
    if (on_change) on_change();
    set_alarm();
}

void EventPump::request_frame() {
    requested_frame_ = next_frame_after(stage_.now());
    set_alarm();
}

void EventPump::catch_up() {
    if (const auto due = stage_.next_due()) {
        origin_ += std::max<Duration>(now() - *due - longest_catch_up, 0s);
    }
    stage_.advance_to(now());
    if (requested_frame_ <= stage_.now()) requested_frame_.reset();
}

void EventPump::set_alarm() {
    auto due = stage_.next_due();
    if (requested_frame_ && (!due || requested_frame_ < due)) due = requested_frame_;
    if (due) {
        alarm_.start(std::max(std::chrono::ceil<std::chrono::milliseconds>(*due - now()), 0ms));
    } else {
        alarm_.stop();
    }
}

}  // namespace quorvel::host
