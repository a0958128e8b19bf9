#pragma once

#include "platform/node.h"

namespace quorvel::artwork {

inline constexpr double password_panel_width = 480;
inline constexpr double password_panel_height = 520;

/// The fields and buttons of a password change, on a panel that stands in `box`.
void lay_out_password_form(Node& panel, Rect box);

}  // namespace quorvel::artwork
