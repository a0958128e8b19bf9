#pragma once

#include <string>
#include <string_view>

#include "artwork/kit/materials.h"
#include "platform/clip.h"
#include "platform/text.h"

// The parts that the screens have in common.

namespace quorvel::artwork {

/// A picture that takes no part in the game.
Node& add_picture(Node& parent, Drawing drawing, Point position = {});

/// A well with a small caption over a figure; about 56 units suit its height.
Text& add_readout(Node& parent, std::string name, Rect box, std::string_view caption,
                  TextStyle style = type::figure);

/// A well with one line of text, such as a game's info line.
Text& add_message_line(Node& parent, std::string name, Rect box);

TextInput& add_input(Node& parent, std::string name, Rect box, std::string_view caption);

/// A hidden panel in `box` that dims and blocks the whole stage. Its children use stage coordinates.
Node& add_overlay(Node& parent, std::string name, Rect box, Colour felt, std::string_view title);

/// Ends an overlay's panel with a message and with a button face that names what a press anywhere does.
void add_call_to_action(Node& overlay, Rect box, std::string message, std::string_view action);

/// A hidden overlay that says that the connection failed; a press anywhere reaches it.
Node& add_network_error(Node& parent, std::string name, Colour felt);

/// A red glow around `box` that shows nothing on look 1 and blinks while it plays.
Clip& add_warning_blink(Node& parent, std::string name, Rect box, double corner_radius = 9);

/// A hidden gift box with the text `gfTxt`; playing from look 1 or 2 makes it pop up and come to rest.
Clip& add_gift_box(Node& parent, std::string name, Point centre, double size);

Drawing scroll_thumb();

}  // namespace quorvel::artwork
