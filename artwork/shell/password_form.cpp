/*
 * Lays out the password form for the lobby's overlay and the login's forced change; it checks
 * nothing itself.
 */
#include "artwork/shell/password_form.h"

#include "artwork/kit/buttons.h"
#include "artwork/kit/fittings.h"

namespace quorvel::artwork {

// Offsets count from the box, whose height must exceed 482, where the buttons end.
void lay_out_password_form(Node& panel, Rect box) {
    const double left = box.x + 44;
    const double width = box.width - 88;
    add_input(panel, "crntpassword", {left, box.y + 124, width, 50}, "CURRENT PASSWORD").masked = true;
    add_input(panel, "newpassword", {left, box.y + 214, width, 50}, "NEW PASSWORD").masked = true;
    add_input(panel, "confirmpassword", {left, box.y + 304, width, 50}, "NEW PASSWORD AGAIN").masked = true;
    panel.add<Text>("passwordmessage", Rect{left, box.y + 366, width, 52},
                    wrapping(coloured(type::label, colour::glow)));

    // Leaves 16 between the buttons: a box 480 wide gives 392 / 2 - 8 = 188 each.
    const double half = width / 2 - 8;
    add_button(panel, "cancelpassword_btn", {left, box.y + 428, half, 54}, "CANCEL", tone::slate);
    add_button(panel, "changepassword_btn", {left + width - half, box.y + 428, half, 54}, "CHANGE",
               tone::gold);
    add_close_button(panel, "passwordClose", {box.right() - 8, box.y + 8});
}

}  // namespace quorvel::artwork
