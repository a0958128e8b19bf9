#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/node.h"

namespace quorvel {

enum class Align { left, centre, right };
enum class Typeface { sans, serif };

struct TextStyle {
    double size = 18;  ///< of the em, in stage units
    Colour colour{0xFFFFFF};
    Align align = Align::centre;
    bool bold = true;
    Typeface typeface = Typeface::sans;
    bool wraps = false;
};

/// The least size of the em at which a player still reads a text at a glance, in the units of its box: those
/// of the stage, unless the text lies in a zoomed object.
inline constexpr double legible_size = 13;

/// Plain text, never markup, in the vertical middle of its box. The host shrinks it to fit the box, but not
/// below `legible_size` or its own size, and ends what still does not fit with "…".
class Text : public Node {
public:
    Text(std::string name, Rect box, TextStyle style, std::string text = {})
        : Node(std::move(name)), box(box), style(style), text(std::move(text)) {}

    Rect box;
    TextStyle style;
    std::string text;  ///< UTF-8
};

/// A line of text that the player edits while it has the focus.
class TextInput : public Text {
public:
    TextInput(std::string name, Rect box, TextStyle style);

    bool masked = false;
    bool digits_only = false;
    std::size_t max_length = 0;  ///< in characters; 0 for no limit

    /// Takes what the player has made of the text, less what this input does not allow.
    void edit(std::string_view edited);
};

}  // namespace quorvel
