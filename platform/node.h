#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing.h"
#include "platform/input.h"

namespace quorvel {

/// A named object of the display tree. Children lie on their parent, later ones on earlier ones.
/// Nodes live in shared pointers, so that a tween or the pointer can tell when one is gone.
class Node : public std::enable_shared_from_this<Node> {
public:
    explicit Node(std::string name = {}) : name_(std::move(name)) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Point position;
    Scale scale;
    double rotation = 0;  ///< degrees, clockwise
    double alpha = 1;
    bool visible = true;

    Drawing drawing;
    Drawing over_drawing;        ///< laid over `drawing` while the pointer rests on this object
    Drawing pressed_drawing;     ///< laid over `drawing` while this object is held down
    std::optional<Rect> window;  ///< children show, and are hit, only inside it

    /// Only an object with a hit area meets the pointer, and it shields whatever lies under that area.
    std::optional<Shape> hit_area;
    bool pointer_deaf = false;  ///< the pointer passes through this object and its children
    bool hand_pointer = false;

    const std::string& name() const { return name_; }
    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }

    template <class Kind = Node, class... Arguments>
    Kind& add(Arguments&&... arguments) {
        return adopt(std::make_shared<Kind>(std::forward<Arguments>(arguments)...));
    }

    /// Puts an object on top of the children, taking it from its present parent.
    template <class Kind>
    Kind& adopt(const std::shared_ptr<Kind>& child) {
        attach(child);
        return *child;
    }

    /// Takes this object off its parent, which destroys it unless someone else holds it.
    void remove();
    void remove_children();

    /// Finds a descendant by a path such as "container.wheel.ball", looking through unnamed groups.
    Node* find(std::string_view path) const;

    /// As `find`, for an object that the artwork must have.
    template <class Kind = Node>
    Kind& get(std::string_view path) const {
        if (auto* found = dynamic_cast<Kind*>(find(path))) return *found;
        throw std::logic_error("the artwork has no such object: " + std::string(path));
    }

    /// True when this object and all that it lies on are visible.
    bool shown() const;
    Transform to_parent() const { return Transform::placing(position, scale, rotation); }
    Transform to_stage() const;

    /// The topmost object under a point of the parent's coordinates.
    Node* hit(Point in_parent);

    void hook(Pointer kind, const PointerHandler& handler) { events_[kind].hook(handler); }
    void unhook(Pointer kind, const PointerHandler& handler) { events_[kind].unhook(handler); }
    void raise(Pointer kind, const PointerEvent& event) const;

    /// Unhooks every handler of this object and its descendants.
    void unhook_all();

    /// True when a visible clip at or below this object is playing.
    bool animating() const;

    /// Steps every visible playing clip at or below this object by one frame.
    void animate();

protected:
    bool playing_itself() const { return playing_itself_; }
    void set_playing_itself(bool playing);
    virtual void step_frame() {}

private:
    void attach(std::shared_ptr<Node> child);
    void count_playing(int change);

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::map<Pointer, Event<PointerEvent>> events_;
    bool playing_itself_ = false;
    int playing_in_tree_ = 0;  // lets a frame skip the branches in which nothing plays
};

}  // namespace quorvel
