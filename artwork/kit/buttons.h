#pragma once

#include <string>
#include <string_view>

#include "artwork/kit/palette.h"
#include "platform/clip.h"

// Each button stands with its origin at the centre of its box.

namespace quorvel::artwork {

namespace tone {
inline constexpr Colour gold{0xF0BE45};   ///< the thing to do next
inline constexpr Colour green{0x1FA04E};  ///< confirms
inline constexpr Colour red{0xC92F35};    ///< removes or leaves
inline constexpr Colour blue{0x2F6FD6};   ///< repeats
inline constexpr Colour slate{0x465166};  ///< anything else
}  // namespace tone

/// Makes an object answer the pointer in `box`: it brightens under the pointer and darkens when held.
void make_pressable(Node& node, Rect box, double corner_radius);

/// The picture of a button around the origin. A label too long for it is set smaller.
Drawing button_face(double width, double height, std::string_view label, Colour tone);

Node& add_button(Node& parent, std::string name, Rect box, std::string_view label, Colour tone);

/// A button with a lamp in it: dark on look 1, lit on looks 2 to 6, and pulsing while it plays.
Clip& add_lamp_button(Node& parent, std::string name, Rect box, std::string_view label, Colour tone);

/// Looks for any lamp: nothing on look 1, `lit` on looks 2 to 6, and `lit` pulsing while they play.
Reel lamp_reel(const Drawing& lit);

/// A round button with a cross.
Node& add_close_button(Node& parent, std::string name, Point centre);

}  // namespace quorvel::artwork
