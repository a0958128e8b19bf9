/*
 * Draws the buttons and makes nodes answer the pointer. A face is painted in layers, shadow or
 * halo first, then a brass-framed key, then the label, all centred on the origin. The add
 * functions take a box in the parent's coordinates and move the node to its centre. A lamp button
 * keeps its dark face as a fixed drawing and lays the lit face over it through the looks of a
 * reel.
 */
#include "artwork/kit/buttons.h"

#include <algorithm>
#include <cmath>

#include "artwork/kit/materials.h"

namespace quorvel::artwork {
namespace {

constexpr double corner = 11;
constexpr double margin = 10;  // room for the shadow or the glow

void draw_key(Svg& svg, Rect box, double corner_radius, Colour tone) {
    svg.rect(box, corner_radius, brass(svg), {colour::brass_dark, 0.8});
    const Rect key = box.grown(-2.5);
    svg.rect(key, corner_radius - 2,
             svg.vertical({{0, lighter(tone, 0.2)}, {0.5, tone}, {1, darker(tone, 0.38)}}),
             {darker(tone, 0.6), 0.8});
    // The gloss covers the upper 44 percent of the key. Its radius is held to 0.22 of the key's
    // height, half the gloss's own, so the corners still fit on a low key.
    svg.rect({key.x + 3, key.y + 2, key.width - 6, key.height * 0.44},
             std::min(corner_radius - 4, key.height * 0.22),
             svg.vertical({{0, colour::white, 0.26}, {1, colour::white, 0.03}}));
}

void draw_label(Svg& svg, double width, std::string_view label, Colour ink) {
    constexpr double capital_width = 0.7;  // of the em, on average
    // Shrinks a long label to fit: ten letters on a button 163 wide get at most 145 / 7 = 20.7.
    // The length is counted in bytes, so a UTF-8 letter outside ASCII counts more than once.
    const TextStyle style =
        sized(type::label, std::min(type::label.size, (width - 18) / (capital_width * label.size())));
    // The copy set 1.2 lower contrasts with the ink, white under dark letters and black under
    // light ones, to lift the label off the key.
    const bool dark_ink = ink == colour::ink;
    svg.text(label, {0, 1.2}, style, {dark_ink ? colour::white : colour::black, 0.45})
        .text(label, {}, style, ink);
}

Colour ink_on(Colour tone) {
    return tone == tone::gold ? colour::ink : colour::white;
}

}  // namespace

void make_pressable(Node& node, Rect box, double corner_radius) {
    // The box is in the node's own coordinates, not the parent's.
    node.hit_area = box;
    node.hand_pointer = true;
    node.over_drawing = Svg(box).rect(box, corner_radius, {colour::white, 0.13}).finish();
    node.pressed_drawing = Svg(box).rect(box, corner_radius, {colour::black, 0.38}).finish();
}

Drawing button_face(double width, double height, std::string_view label, Colour tone) {
    const Rect box = Rect::centred(width, height);
    Svg svg(box.grown(margin));
    draw_shadow(svg, box, corner);
    draw_key(svg, box, corner, tone);
    draw_label(svg, width, label, ink_on(tone));
    return svg.finish();
}

Node& add_button(Node& parent, std::string name, Rect box, std::string_view label, Colour tone) {
    Node& button = parent.add(std::move(name));
    button.position = box.centre();
    button.drawing = button_face(box.width, box.height, label, tone);
    make_pressable(button, Rect::centred(box.width, box.height), corner);
    return button;
}

Clip& add_lamp_button(Node& parent, std::string name, Rect box, std::string_view label, Colour tone) {
    const Rect face = Rect::centred(box.width, box.height);
    Svg dark(face.grown(margin));
    draw_shadow(dark, face, corner);
    draw_key(dark, face, corner, mixed(tone, Colour{0x20232B}, 0.78));
    draw_label(dark, box.width, label, colour::muted);

    Svg lit(face.grown(margin));
    // One unit less than the margin keeps the halo inside the edge of the drawing.
    draw_halo(lit, face, corner, colour::glow, margin - 1, 0.85);
    draw_key(lit, face, corner, lighter(tone, 0.06));
    draw_label(lit, box.width, label, ink_on(tone));

    Clip& button = parent.add<Clip>(std::move(name), lamp_reel(lit.finish()));
    button.position = box.centre();
    button.drawing = dark.finish();
    make_pressable(button, face, corner);
    return button;
}

Reel lamp_reel(const Drawing& lit) {
    constexpr int steady_looks = 5;
    constexpr int pulse_looks = 18;
    constexpr double dimmest = 0.6;
    // The 2 sends a playing reel back to look 2, so the lamp does not go dark between pulses.
    Reel reel{{Look{}}, 2};
    reel.looks.insert(reel.looks.end(), steady_looks, {lit});
    for (int i = 1; i <= pulse_looks; ++i) {
        // Looks 7 to 24 dip along a half sine: the strength falls to 0.6 at i = 9, which is look
        // 15, and is full again at i = 18, so the step back to look 2 shows no jump.
        reel.looks.push_back(
            {.drawing = lit,
             .alpha = std::lerp(1.0, dimmest, std::sin(to_radians(180.0 * i / pulse_looks)))});
    }
    return reel;
}

Node& add_close_button(Node& parent, std::string name, Point centre) {
    constexpr double radius = 21;
    constexpr Rect box = Rect::centred(2 * radius, 2 * radius);
    Svg svg(box.grown(margin));
    draw_shadow(svg, box, radius);
    svg.circle({}, radius, brass(svg), {colour::brass_dark, 0.8});
    svg.circle({}, radius - 2.5, svg.vertical({{0, lighter(tone::red, 0.25)}, {1, darker(tone::red, 0.4)}}));
    svg.path("M-7-7L7,7M7-7L-7,7", {}, {colour::white, 3.6});

    Node& button = parent.add(std::move(name));
    button.position = centre;
    button.drawing = svg.finish();
    make_pressable(button, box, radius);
    // Must follow make_pressable, which sets the hit area to the plain box: the target becomes 52
    // wide around a button of 42.
    button.hit_area = box.grown(5);
    return button;
}

}  // namespace quorvel::artwork
