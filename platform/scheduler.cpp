/*
 * Runs timers in order of their due time, and frame steps in the order they were added. A `Task`
 * and the scheduler share each job, and stopping only clears its `running` flag; the scheduler
 * drops the job later. For a timer, `next_timer_due` must come first, then `set_time` with its
 * answer, then `run_next_timer`, which counts the next delay from the clock.
 */
#include "platform/scheduler.h"

#include <algorithm>
#include <cassert>

namespace quorvel {

Task& Task::operator=(Task&& other) noexcept {
    stop();
    job_ = std::move(other.job_);
    return *this;
}

void Task::stop() {
    if (job_) job_->running = false;
}

Task Scheduler::start_timer(Duration delay, int count, Step on_tick, Step on_end) {
    // A count of 0 would be decremented to -1 at the first tick and then read as `without_end`.
    assert(count > 0 || count == without_end);
    return Task(schedule({std::move(on_tick), std::move(on_end), delay, count}));
}

void Scheduler::after(Duration delay, Step step) {
    schedule({.on_tick = std::move(step), .delay = delay, .ticks_left = 1});
}

Task Scheduler::each_frame(Step step) {
    return Task(frame_steps_.emplace_back(std::make_shared<Job>(Job{std::move(step)})));
}

std::shared_ptr<Task::Job> Scheduler::schedule(Job job) {
    const Instant due = now_ + job.delay;
    // Equal due times keep their order of insertion in the multimap, so such timers run in the
    // order they were scheduled.
    return timers_.emplace(due, std::make_shared<Job>(std::move(job)))->second;
}

// Clears stopped jobs from the front only, so when this returns a time, the first timer is one
// that still runs.
std::optional<Instant> Scheduler::next_timer_due() {
    while (!timers_.empty() && !timers_.begin()->second->running) timers_.erase(timers_.begin());
    if (timers_.empty()) return std::nullopt;
    return timers_.begin()->first;
}

bool Scheduler::has_frame_steps() const {
    return std::ranges::any_of(frame_steps_, &Job::running);
}

void Scheduler::run_next_timer() {
    // The job leaves the queue before it runs, and this hold keeps it alive if its own tick drops
    // the `Task`.
    const auto job = timers_.extract(timers_.begin()).mapped();
    if (job->ticks_left != without_end) --job->ticks_left;
    job->on_tick();
    if (!job->running || stopped_) return;
    if (job->ticks_left != 0) {
        timers_.emplace(now_ + job->delay, job);
        return;
    }
    // Cleared before `on_end`, so the task already reads as finished there.
    job->running = false;
    if (job->on_end) job->on_end();
}

void Scheduler::run_frame_steps() {
    // Steps hooked during this frame lie beyond `count` and start with the next one.
    const std::size_t count = frame_steps_.size();
    // An index survives the growth of the vector during a step, where an iterator might not.
    for (std::size_t i = 0; i < count && !stopped_; ++i) {
        if (Job& job = *frame_steps_[i]; job.running) job.on_tick();
    }
    std::erase_if(frame_steps_, [](const auto& job) { return !job->running; });
}

void Scheduler::stop_all() {
    stopped_ = true;
}

}  // namespace quorvel
