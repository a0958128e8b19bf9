#include "artwork/embedded_files.h"
#include "artwork/kit/buttons.h"
#include "artwork/kit/coins.h"
#include "artwork/kit/fittings.h"
#include "artwork/shell/password_form.h"
#include "artwork/shell/screens.h"

namespace quorvel::artwork {
namespace {

// The brand stays level with the card, so that the forced password change covers all of it.
constexpr Point brand{372, 246};
constexpr Rect card{770, 114, 460, password_panel_height};
constexpr Rect bottom_rail{0, 716, stage_area.width, 54};

// Each stack is a picture of its own, so that the four are drawn at once.
Drawing coin_stack(Point foot, int value, int height) {
    Svg svg({foot.x - 46, foot.y - 8.0 * height - 14, 92, 8.0 * height + 42});
    for (int level = 0; level < height; ++level) {
        svg.begin_group(foot - Point{level % 2 * 2.0, level * 8.0}, 0, {1, 0.42});
        svg.circle({0, 17}, 40, darker(coin_colour(value), 0.4), {darker(coin_colour(value), 0.7), 1.5});
        svg.begin_group({}, level * 17.0);
        draw_coin(svg, 40, coin_colour(value), 0.6);
        svg.end_group().end_group();
    }
    return svg.finish();
}

void add_coin_stacks(Node& screen) {
    add_picture(screen, coin_stack({brand.x - 126, 590}, 10, 3));
    add_picture(screen, coin_stack({brand.x + 126, 590}, 25, 2));
    add_picture(screen, coin_stack({brand.x - 42, 600}, 5, 6));
    add_picture(screen, coin_stack({brand.x + 44, 602}, 1000, 4));
}

Drawing backdrop() {
    Svg svg(stage_area);
    draw_felt(svg, felt::house, brand + Point{80, 40});
    svg.circle(brand, 250, svg.radial(brand, 250, {{0, colour::glow, 0.3}, {1, colour::glow, 0}}));
    draw_rail(svg, bottom_rail);
    draw_panel(svg, card, felt::house);
    return svg.finish();
}

// The lettering is drawn apart from the backdrop, which is drawn in bands on several threads at once. Each
// band would lay out all of its text, and on the first screen each thread must first load each font, one
// thread at a time: that was a third of the program's start.
void add_lettering(Node& screen) {
    Svg title(Rect::around(brand + Point{0, 234}, 480, 140));
    draw_title(title, "QUORVEL", brand + Point{0, 196}, sized(type::heading, 84));
    draw_divider(title, brand + Point{0, 248}, 440);
    title.text("ROULETTE · FUN TARGET · TITLI SORAT · TRIPLE CHANCE", brand + Point{0, 276}, type::caption);
    add_picture(screen, title.finish());

    Svg footer(bottom_rail);
    footer.text("For Amusement Only No Cash Value", bottom_rail.centre(), type::body);
    add_picture(screen, footer.finish());

    Svg heading({card.x, card.y, card.width, 96});
    draw_panel_heading(heading, card, "Welcome");
    add_picture(screen, heading.finish());
}

void add_remember_tick(Node& screen, Point at) {
    constexpr Rect tick_box = Rect::centred(30, 30);
    constexpr Rect area{-22, -22, 190, 44};
    Svg off(area);
    draw_well(off, tick_box, 6);
    off.text("Remember me", {28, 0}, aligned(type::body, Align::left));
    const Drawing tick = Svg(tick_box).path("M-8,0l6,7L9-7", {}, {colour::glow, 4}).finish();

    Clip& button = screen.add<Clip>("remember_btn", Reel{{Look{}, {tick}}});
    button.position = at;
    button.drawing = off.finish();
    make_pressable(button, area, 9);
}

// It stands beside the form and not over it, because the player goes on to log in with the new password.
void add_forced_change(Node& screen) {
    constexpr Rect box{brand.x - password_panel_width / 2, card.y, password_panel_width,
                       password_panel_height};
    Svg svg(box.grown(16));
    draw_titled_panel(svg, box, felt::house, "Choose a New Password");

    Node& panel = screen.add("imp_changePwd_bg");
    panel.visible = false;
    panel.drawing = svg.finish();
    panel.hit_area = box;
    lay_out_password_form(panel, box);
}

void add_new_version_panel(Node& screen) {
    constexpr Rect box = Rect::around(stage_area.centre(), 580, 290);
    Node& panel = add_overlay(screen, "version_available", box, felt::house, "A New Version Is Available");
    add_call_to_action(panel, box,
                       "This version of Quorvel can no longer play on this server.\n"
                       "Quorvel closes as the download opens in your browser.",
                       "TAP TO DOWNLOAD");
}

}  // namespace

void lay_out_login(Node& screen, bool practice) {
    screen.drawing = backdrop();
    add_lettering(screen);
    add_coin_stacks(screen);
    add_picture(screen, picture("emblem", Rect::centred(270, 270)), brand);

    constexpr double left = card.x + 44;
    constexpr double width = card.width - 88;
    add_input(screen, "username_txt", {left, card.y + 124, width, 50}, "USER NAME");
    add_input(screen, "password_txt", {left, card.y + 214, width, 50}, "PASSWORD").masked = true;
    add_remember_tick(screen, {left + 16, card.y + 302});
    add_button(screen, "submit_btn", {left, card.y + 344, width, 58}, "LOG IN", tone::gold);
    screen.add<Text>("error_txt", Rect{left, card.y + 412, width, 50},
                     wrapping(coloured(type::label, colour::glow)));
    if (practice) {
        screen.add<Text>("practice_txt", Rect{card.x + 24, card.y + 468, card.width - 48, 26},
                         coloured(type::body, colour::muted),
                         "Any new name and password opens a practice account.");
    }

    add_forced_change(screen);
    add_new_version_panel(screen);
    add_close_button(screen, "closeLogin", {stage_area.width - 44, 44});
}

}  // namespace quorvel::artwork
