/*
 * Scrolls by moving the content up behind a fixed window and the thumb down in proportion.
 * `set_content_height` sets the range that `scroll_by` clamps to.
 */
#include "platform/scroll_pane.h"

#include <algorithm>

namespace quorvel {

ScrollPane::ScrollPane(std::string name, std::string content_name, double width, double height, Drawing thumb)
    : Node(std::move(name)), content_(add(std::move(content_name))), scroll_bar_(add()) {
    window = Rect{0, 0, width, height};
    hit_area = *window;
    // Lets the pointer through to the pane itself, which is what drags and the wheel look for.
    content_.pointer_deaf = true;
    scroll_bar_.position.x = width - thumb.box().right();
    scroll_bar_.drawing = std::move(thumb);
    set_content_height(0);
}

void ScrollPane::set_content_height(double height) {
    hidden_height_ = std::max(0.0, height - window->height);
    content_.position.y = 0;
    scroll_bar_.position.y = 0;
    scroll_bar_.visible = hidden_height_ > 0;
}

void ScrollPane::scroll_by(double distance) {
    // Nothing is hidden, and the thumb's position below would divide by zero.
    if (hidden_height_ == 0) return;
    // With a view of 200 and content of 500, 300 is hidden. From y = -250 a distance of 100 gives
    // 350, clamped to 300, and a thumb 40 high moves to 160.
    const double scrolled = std::clamp(distance - content_.position.y, 0.0, hidden_height_);
    content_.position.y = -scrolled;
    scroll_bar_.position.y = (window->height - scroll_bar_.drawing.box().height) * scrolled / hidden_height_;
}

}  // namespace quorvel
