/*
 * Keeps the display tree consistent while objects are attached and taken off, and walks it to
 * answer for names, visibility, stage coordinates, hits and animation. Parents share ownership of
 * their children, while `parent_` is a bare pointer that is cleared when the link ends. Each
 * object counts the playing clips at or below it, so attaching, removing, starting and stopping
 * pass the change up to the root.
 */
#include "platform/node.h"

#include <algorithm>

namespace quorvel {
namespace {

Node* find_child(const Node& parent, std::string_view name) {
    for (const auto& child : parent.children()) {
        if (child->name() == name) return child.get();
        if (!child->name().empty()) continue;
        if (Node* found = find_child(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Node::~Node() {
    // A child held elsewhere outlives this object, and its bare pointer must not dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::attach(std::shared_ptr<Node> child) {
    // Leaving the old parent first also takes the child's clips out of that branch's counts; under
    // the same parent it simply moves to the top.
    child->remove();
    child->parent_ = this;
    count_playing(child->playing_in_tree_);
    children_.push_back(std::move(child));
}

void Node::remove() {
    if (parent_ == nullptr) return;
    // Keeps this object alive through the erase, which may drop the last other reference.
    const auto self = shared_from_this();
    parent_->count_playing(-playing_in_tree_);
    std::erase(std::exchange(parent_, nullptr)->children_, self);
}

void Node::remove_children() {
    for (const auto& child : std::exchange(children_, {})) {
        count_playing(-child->playing_in_tree_);
        child->parent_ = nullptr;
    }
}

Node* Node::find(std::string_view path) const {
    const auto dot = path.find('.');
    Node* first = find_child(*this, path.substr(0, dot));
    // Only the first match for a name is followed; if the rest of the path is not below it, the
    // result is null.
    return first == nullptr || dot == std::string_view::npos ? first : first->find(path.substr(dot + 1));
}

bool Node::shown() const {
    return visible && (parent_ == nullptr || parent_->shown());
}

Transform Node::to_stage() const {
    return parent_ == nullptr ? to_parent() : parent_->to_stage() * to_parent();
}

Node* Node::hit(Point in_parent) {
    if (!visible || pointer_deaf || (!hit_area && children_.empty())) return nullptr;
    const Point point = to_parent().unmap(in_parent);
    // The window is in this object's own coordinates and limits its children, not its own hit
    // area.
    if (!window || window->contains(point)) {
        for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
            if (Node* found = (*child)->hit(point)) return found;
        }
    }
    return hit_area && contains(*hit_area, point) ? this : nullptr;
}

void Node::raise(Pointer kind, const PointerEvent& event) const {
    if (const auto found = events_.find(kind); found != events_.end()) found->second.raise(event);
}

void Node::unhook_all() {
    for (auto& [kind, event] : events_) event.unhook_all();
    for (const auto& child : children_) child->unhook_all();
}

bool Node::animating() const {
    // The count includes clips in hidden branches, so a count above zero still needs the walk.
    if (playing_in_tree_ == 0 || !visible) return false;
    return playing_itself_ || std::ranges::any_of(children_, &Node::animating);
}

void Node::animate() {
    if (playing_in_tree_ == 0 || !visible) return;
    if (playing_itself_) step_frame();
    for (const auto& child : children_) child->animate();
}

void Node::set_playing_itself(bool playing) {
    // Only a real change is counted, so repeating a state does not skew the ancestors' counts.
    if (std::exchange(playing_itself_, playing) != playing) count_playing(playing ? 1 : -1);
}

void Node::count_playing(int change) {
    for (Node* node = this; node != nullptr; node = node->parent_) node->playing_in_tree_ += change;
}

}  // namespace quorvel
