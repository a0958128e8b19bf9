#pragma once

#include <memory>
#include <optional>

#include "platform/visit.h"

namespace quorvel {

/// Where a host meets the application: it hands in time and input here, and paints the shown screen.
class Stage {
public:
    Stage() : visit_(std::make_shared<Visit>(std::make_shared<Node>(), Instant{})) {}

    /// Ends the present visit and begins one of `screen`.
    Visit& show(std::shared_ptr<Node> screen);
    Visit& visit() const { return *visit_; }

    Instant now() const { return visit_->now(); }

    /// Runs, in order, every timer and frame that is due by `now`.
    void advance_to(Instant now);

    /// When the stage next needs time handed in; never, for a still screen without timers.
    std::optional<Instant> next_due() const { return visit_->next_due(); }

    void pointer_move(Point at);
    void pointer_press(Point at, Button button);
    void pointer_release(Point at, Button button);
    void pointer_leave() { hover(nullptr); }
    void wheel_scroll(double distance) const;
    void key_down(const KeyEvent& key);
    void key_up(const KeyEvent& key);

    /// Lets go of the pointer and the keys, without a click.
    void lose_focus();

    const Node* hovered() const { return hovered_.lock().get(); }
    const Node* pressed() const { return pressed_.lock().get(); }

private:
    std::shared_ptr<Node> node_at(Point at) const;
    void hover(const std::shared_ptr<Node>& node);
    void raise(const std::shared_ptr<Node>& node, Pointer kind) const;
    void move_focus(bool backwards) const;

    std::shared_ptr<Visit> visit_;
    Point pointer_;
    std::weak_ptr<Node> hovered_;
    std::weak_ptr<Node> pressed_;
    std::weak_ptr<Node> secondary_pressed_;
};

}  // namespace quorvel
