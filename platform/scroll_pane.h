#pragma once

#include <string>

#include "platform/node.h"

namespace quorvel {

/// A window on content that may be taller than it. It draws no background of its own.
class ScrollPane : public Node {
public:
    /// The pane's origin is the top left corner of its view; `thumb` hangs from its own origin.
    ScrollPane(std::string name, std::string content_name, double width, double height, Drawing thumb);

    bool drag_scrolling = true;

    Node& content() const { return content_; }
    Node& scroll_bar() const { return scroll_bar_; }

    /// Tells the pane how far there is to scroll, and goes back to the top.
    void set_content_height(double height);
    void scroll_by(double distance);

private:
    Node& content_;
    Node& scroll_bar_;
    double hidden_height_ = 0;
};

}  // namespace quorvel
