#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/time.h"

namespace quorvel {

using Step = std::function<void()>;

/// The hold on a timer or a frame step. Dropping or replacing it stops the job, also from inside the job.
class [[nodiscard]] Task {
public:
    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&& other) noexcept;
    ~Task() { stop(); }

    bool running() const { return job_ && job_->running; }
    void stop();

private:
    friend class Scheduler;

    struct Job {
        Step on_tick;
        Step on_end{};
        Duration delay{};
        int ticks_left = 0;
        bool running = true;
    };

    explicit Task(std::shared_ptr<Job> job) : job_(std::move(job)) {}

    std::shared_ptr<Job> job_;
};

/// Timers and frame steps on a clock that is moved from outside. While a timer runs, the time is its due
/// time however late the host is, so a timer started by another does not drift.
class Scheduler {
public:
    static constexpr int without_end = -1;

    explicit Scheduler(Instant now) : now_(now) {}

    Instant now() const { return now_; }

    /// Ticks `count` times, `delay` apart; `on_end` follows the last tick at once.
    Task start_timer(Duration delay, int count, Step on_tick, Step on_end = {});
    Task start_delay(Duration delay, Step step) { return start_timer(delay, 1, std::move(step)); }
    Task each_frame(Step step);

    /// A delay that nothing but the end of the visit calls off.
    void after(Duration delay, Step step);

protected:
    std::optional<Instant> next_timer_due();
    bool has_frame_steps() const;

    void set_time(Instant now) { now_ = now; }
    void run_next_timer();
    void run_frame_steps();
    void stop_all();

private:
    using Job = Task::Job;

    std::shared_ptr<Job> schedule(Job job);

    Instant now_;
    std::multimap<Instant, std::shared_ptr<Job>> timers_;
    std::vector<std::shared_ptr<Job>> frame_steps_;
    bool stopped_ = false;
};

}  // namespace quorvel
