#pragma once

#include <list>
#include <memory>
#include <optional>

#include "platform/node.h"
#include "platform/scheduler.h"

namespace quorvel {

enum class Easing { slowing, linear };

/// A move of an object to a place, a scale or both.
struct Tween {
    Duration duration{};
    std::optional<Point> position{};
    std::optional<Scale> scale{};
    Easing easing = Easing::slowing;
    Duration delay{};
    Step on_complete{};
};

/// The running tweens. They move with the frames, but begin and complete at their exact times.
class Tweens {
public:
    explicit Tweens(Scheduler& scheduler) : scheduler_(scheduler) {}

    /// Takes its properties over from the object's earlier tweens; one left with none never completes.
    void start(Node& node, Tween tween);

    /// Leaves the object where it stands.
    void cancel(const Node& node);

private:
    struct Running {
        std::weak_ptr<Node> node;
        Tween tween;
        Point from_position{};
        Scale from_scale{};
        Task timer{};
        Task frames{};
    };

    void begin(Running& running);
    void complete(Running& running);
    static void move(const Running& running, double progress);

    Scheduler& scheduler_;
    std::list<Running> running_;
};

}  // namespace quorvel
