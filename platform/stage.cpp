/*
 * Turns host input and the passing of time into events on the current visit and the objects of its
 * screen. Pointer calls go through `pointer_move` first, which updates the position and the
 * hovered object that pressing and releasing then use. Hovered and pressed objects are held
 * weakly, so one that is destroyed simply drops out. Handlers can replace the visit, so the state
 * they might disturb is read or cleared before they run.
 */
#include "platform/stage.h"

#include <algorithm>

#include "platform/scroll_pane.h"

// Whatever runs a handler first takes its own hold on the visit, since the handler may show another screen.

namespace quorvel {
namespace {

void collect_reachable_inputs(Node& screen, const Node& branch, std::vector<TextInput*>& inputs) {
    for (const auto& child : branch.children()) {
        auto* input = dynamic_cast<TextInput*>(child.get());
        // An input counts only if a hit at the centre of its box finds that very input, which
        // leaves out those that are hidden, clipped or covered there.
        if (input != nullptr && screen.hit(input->to_stage().map(input->box.centre())) == input) {
            inputs.push_back(input);
        }
        if (child->visible) collect_reachable_inputs(screen, *child, inputs);
    }
}

}  // namespace

Visit& Stage::show(std::shared_ptr<Node> screen) {
    visit_->end();
    visit_ = std::make_shared<Visit>(std::move(screen), now());
    // Forgets the old screen's objects, so that a release after the change cannot click one that
    // is still held elsewhere.
    hovered_.reset();
    pressed_.reset();
    secondary_pressed_.reset();
    return *visit_;
}

void Stage::advance_to(Instant now) {
    // The next due time is asked for afresh on each round, since a timer may start others or show
    // another screen. Timers due exactly at `now` still run.
    for (auto due = next_due(); due && *due <= now; due = next_due()) {
        const auto visit = visit_;
        visit->run_due(*due);
    }
    // Uses `visit_` again because the loop may have replaced it, and the maximum keeps the clock
    // from going back.
    visit_->set_time(std::max(now, this->now()));
}

void Stage::pointer_move(Point at) {
    const auto held = pressed_.lock();
    if (auto* pane = dynamic_cast<ScrollPane*>(held.get()); pane != nullptr && pane->drag_scrolling) {
        // Needs the previous position, so it comes before `pointer_` is updated. Dragging from y =
        // 300 up to 280 scrolls 20 further down.
        pane->scroll_by(pointer_.y - at.y);
    }
    pointer_ = at;
    hover(node_at(at));
}

void Stage::pointer_press(Point at, Button button) {
    pointer_move(at);
    // Read after the move, whose handlers may have shown another screen; the hovered object is
    // then empty and nothing is pressed.
    const auto node = hovered_.lock();
    if (button == Button::secondary) {
        secondary_pressed_ = node;
        raise(node, Pointer::secondary_press);
        return;
    }
    pressed_ = node;
    if (auto* input = dynamic_cast<TextInput*>(node.get())) visit_->set_focus(input);
    raise(node, Pointer::press);
}

void Stage::pointer_release(Point at, Button button) {
    pointer_move(at);
    const auto visit = visit_;
    const auto node = hovered_.lock();
    if (button == Button::secondary) {
        if (std::exchange(secondary_pressed_, {}).lock() == node) raise(node, Pointer::secondary_click);
        return;
    }
    // Settled before any handler runs, since the handlers below may change what is pressed. The
    // order is the visit's `released`, then the object's release, then its click.
    const bool clicked = std::exchange(pressed_, {}).lock() == node;
    visit->released.raise({at});
    raise(node, Pointer::release);
    if (clicked) raise(node, Pointer::click);
}

void Stage::wheel_scroll(double distance) const {
    if (auto* pane = dynamic_cast<ScrollPane*>(hovered_.lock().get())) pane->scroll_by(distance);
}

void Stage::key_down(const KeyEvent& key) {
    const auto visit = visit_;
    // Focus moves before the handlers run, so they already see the new one.
    if (key.code == key::tab && visit->tab_moves_focus) move_focus(key.shift);
    visit->key_down.raise(key);
}

void Stage::key_up(const KeyEvent& key) {
    const auto visit = visit_;
    visit->key_up.raise(key);
}

void Stage::lose_focus() {
    const auto visit = visit_;
    secondary_pressed_.reset();
    // The held object gets its release but no click, and clearing `pressed_` keeps a later release
    // from making one.
    const auto held = std::exchange(pressed_, {}).lock();
    visit->released.raise({pointer_});
    raise(held, Pointer::release);
    pointer_leave();
    visit->key_up.raise({key::other});
}

std::shared_ptr<Node> Stage::node_at(Point at) const {
    Node* node = visit_->screen().hit(at);
    return node == nullptr ? nullptr : node->shared_from_this();
}

void Stage::hover(const std::shared_ptr<Node>& node) {
    // The new object is stored before `out` and `over` are raised, so a handler that causes
    // another hover starts from the current state.
    const auto left = std::exchange(hovered_, node).lock();
    if (left == node) return;
    raise(left, Pointer::out);
    raise(node, Pointer::over);
}

void Stage::raise(const std::shared_ptr<Node>& node, Pointer kind) const {
    const auto visit = visit_;
    if (node) node->raise(kind, {pointer_});
}

void Stage::move_focus(bool backwards) const {
    std::vector<TextInput*> inputs;
    collect_reachable_inputs(visit_->screen(), visit_->screen(), inputs);
    if (inputs.empty()) return;
    // Reversing the list lets the same forward search step backwards.
    if (backwards) std::ranges::reverse(inputs);
    auto next = std::ranges::find(inputs, visit_->focus());
    // Wraps round at the end, and starts at the front when the focus is not in the list. With
    // inputs A, B, C, going on from C gives A; backwards the list is C, B, A, so A leads to C.
    if (next == inputs.end() || ++next == inputs.end()) next = inputs.begin();
    visit_->set_focus(*next);
}

}  // namespace quorvel
