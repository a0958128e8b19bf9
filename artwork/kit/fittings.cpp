/*
 * Adds the smaller furniture of a screen: sunken wells with text, overlays, a warning blink, a
 * gift box and a scroll thumb. Still parts are nameless children, while the part that changes in
 * play carries the caller's name. The network error shows the pieces at work together: add_overlay
 * makes the hidden veil and its panel, and add_call_to_action turns the whole of it into one thing
 * to tap.
 */
#include "artwork/kit/fittings.h"

#include <cmath>

#include "artwork/embedded_files.h"
#include "artwork/kit/buttons.h"

namespace quorvel::artwork {
namespace {

Drawing well(Rect box) {
    Svg svg(box.grown(2));
    draw_well(svg, box);
    return svg.finish();
}

Rect padded(Rect box, double sides) {
    return {box.x + sides, box.y, box.width - 2 * sides, box.height};
}

}  // namespace

Node& add_picture(Node& parent, Drawing drawing, Point position) {
    Node& node = parent.add();
    node.drawing = std::move(drawing);
    node.position = position;
    return node;
}

Text& add_readout(Node& parent, std::string name, Rect box, std::string_view caption, TextStyle style) {
    constexpr double caption_height = 20;
    add_picture(parent, well(box));
    parent.add<Text>("", Rect{box.x + 6, box.y + 4, box.width - 12, caption_height - 3}, type::caption,
                     std::string(caption));
    // The figure takes what the caption leaves: a box 82 high at y 86 gives a field 62 high from y
    // 105.
    const Rect figure{box.x, box.y + caption_height - 1, box.width, box.height - caption_height};
    return parent.add<Text>(std::move(name), padded(figure, 8), style);
}

Text& add_message_line(Node& parent, std::string name, Rect box) {
    add_picture(parent, well(box));
    return parent.add<Text>(std::move(name), padded(box, 14), coloured(type::label, colour::glow));
}

TextInput& add_input(Node& parent, std::string name, Rect box, std::string_view caption) {
    add_picture(parent, well(box));
    // The caption stands above the box, so the caller must keep 24 units free there.
    parent.add<Text>("", Rect{box.x + 4, box.y - 24, box.width, 20}, aligned(type::caption, Align::left),
                     std::string(caption));
    const TextStyle style{.size = 22, .colour = colour::ivory, .align = Align::left, .bold = false};
    // The text keeps 14 units from the well's sides and 8 from its top and bottom.
    return parent.add<TextInput>(std::move(name), padded(box.grown(-8), 6), style);
}

Node& add_overlay(Node& parent, std::string name, Rect box, Colour felt, std::string_view title) {
    Node& overlay = parent.add(std::move(name));
    overlay.visible = false;
    // The hit area is the whole stage and not just the panel, so a press beside the panel meets
    // the overlay too.
    overlay.hit_area = stage_area;
    overlay.drawing = Svg(stage_area).rect(stage_area, 0, {colour::night, 0.72}).finish();

    Svg svg(box.grown(16));
    draw_titled_panel(svg, box, felt, title);
    add_picture(overlay, svg.finish());
    return overlay;
}

void add_call_to_action(Node& overlay, Rect box, std::string message, std::string_view action) {
    overlay.hand_pointer = true;
    overlay.add<Text>("", Rect{box.x + 50, box.bottom() - 184, box.width - 100, 76},
                      wrapping(sized(type::body, type::label.size)), std::move(message));
    // Only a picture of a button, with no hit area of its own: the press is meant for the overlay,
    // which is why that got the hand pointer.
    add_picture(overlay, button_face(box.width - 200, 54, action, tone::gold),
                {box.centre().x, box.bottom() - 60});
}

Node& add_network_error(Node& parent, std::string name, Colour felt) {
    constexpr Rect box = Rect::around(stage_area.centre(), 620, 370);
    Node& overlay = add_overlay(parent, std::move(name), box, felt, "Connection Lost");

    Svg sign(Rect::centred(90, 80));
    sign.polygon({{0, -31}, {37, 32}, {-37, 32}}, brass(sign), {colour::brass_light, 7});
    sign.text("!", {0, 8}, coloured(type::display, colour::ink));
    // The triangle ends 136 + 32 = 168 below the panel's top and the message starts at 370 - 184 =
    // 186, so the two stay apart.
    add_picture(overlay, sign.finish(), {box.centre().x, box.y + 136});
    add_call_to_action(overlay, box,
                       "The game server did not answer, so this round cannot go on.\n"
                       "The lobby will show your points as the server has them.",
                       "TAP TO RETURN TO THE LOBBY");
    return overlay;
}

Clip& add_warning_blink(Node& parent, std::string name, Rect box, double corner_radius) {
    constexpr int looks_per_blink = 15;
    Svg svg(box.grown(14));
    draw_halo(svg, box, corner_radius, colour::alarm, 13, 1);
    const Drawing glow = svg.rect(box, corner_radius, {colour::alarm, 0.22}, {colour::alarm, 3}).finish();

    // Look 1 is empty, for no warning; a playing reel goes back to look 2 and so keeps blinking.
    Reel reel{{Look{}}, 2};
    for (int i = 0; i < looks_per_blink; ++i) {
        // The cosine starts at full strength, falls to 0.11 halfway and is back at 0.96 on the
        // last look, which leads into look 2 without a jump.
        reel.looks.push_back(
            {.drawing = glow, .alpha = 0.55 + 0.45 * std::cos(to_radians(360.0 * i / looks_per_blink))});
    }
    return parent.add<Clip>(std::move(name), std::move(reel));
}

Clip& add_gift_box(Node& parent, std::string name, Point centre, double size) {
    constexpr int last_look = 24;
    constexpr int first_readable_look = 8;
    const Drawing box = picture("gift_box", Rect::centred(size, size));
    // Looping to the last look holds the box there once it has settled.
    Reel reel{.looks = {}, .loop_to = last_look};
    for (int look = 1; look <= last_look; ++look) {
        const double settling = 1 - static_cast<double>(look) / last_look;
        const double swing = settling * settling * std::cos(to_radians(look * 36.0));
        // The swing dies away with the square of settling. At look 5 it is -0.63, a tilt of -10
        // degrees and a zoom of 1.44; at look 10 it is 0.34, a zoom of 0.76; at look 24 it is 0,
        // upright and at full size.
        reel.looks.push_back({.drawing = box, .rotation = 16 * swing, .zoom = 1 - 0.7 * swing});
    }

    Clip& gift = parent.add<Clip>(std::move(name), std::move(reel));
    gift.position = centre;
    // The reel has no empty look, so the clip itself is hidden until it is needed.
    gift.visible = false;
    Text& text = gift.add<Text>("gfTxt", Rect::around({0, size * 0.22}, size * 0.62, size * 0.4),
                                sized(coloured(type::display, colour::white), size * 0.36));
    // The text stays off for the first seven looks, while the swing is at its widest.
    gift.show_only_on(text, first_readable_look, last_look);
    return gift;
}

Drawing scroll_thumb() {
    // Unlike the buttons, the thumb has its origin at the top left corner and not at its centre.
    constexpr Rect box{0, 0, 7, 64};
    return Svg(box).rect(box, box.width / 2, {colour::brass_light, 0.85}).finish();
}

}  // namespace quorvel::artwork
