/*
 * Builds an SVG document as text. Gradients collect in one string and shapes in another, so a
 * paint can be made at any moment between two shapes; `finish` then puts the definitions ahead of
 * the shapes and wraps both in the root element. Most outlines are reduced to path data, and the
 * shapes other than text go through `shape`, which writes fill and stroke. What is drawn later
 * lies on top of what was drawn earlier, so the order of calls is the stacking order.
 */
#include "artwork/kit/svg.h"

#include <cmath>

#include "platform/number_text.h"

namespace quorvel::artwork {
namespace {

// Rounds to thousandths, so that a third becomes 0.333 and long fractions do not swell the
// drawing.
std::string number(double value) {
    return plain_number(std::round(value * 1000) / 1000);
}

// The leading space lets attributes be strung together directly after an element's name. The value
// goes in as it stands, so it must hold no double quote, ampersand or less-than sign.
std::string attribute(const std::string& name, const std::string& value) {
    return ' ' + name + "=\"" + value + '"';
}

std::string attribute(const std::string& name, double value) {
    return attribute(name, number(value));
}

// Goes through the six hexadecimal digits from the highest down, so leading zeros are kept:
// 0x0B0D12 becomes #0b0d12.
std::string hex(Colour colour) {
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) text += "0123456789abcdef"[colour.rgb >> shift & 0xF];
    return text;
}

// The opacity is left out at 1, which is what SVG assumes. The role names both attributes, such as
// fill and fill-opacity.
std::string painted(const std::string& role, const Paint& paint) {
    return attribute(role, paint.value) +
           (paint.opacity < 1 ? attribute(role + "-opacity", paint.opacity) : "");
}

// Only for text between tags, where these two characters would otherwise start an entity or a tag.
// Quotes pass unchanged, so this does not prepare a value for `attribute`.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) result += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    return result;
}

// The height of a capital as a share of the font size, which differs between the two typefaces: at
// size 100 it is 65.5 for the serif and 68.8 for the other.
double capital_height(const TextStyle& style) {
    return style.size * (style.typeface == Typeface::serif ? 0.655 : 0.688);
}

}  // namespace

std::string coordinates(Point point) {
    return number(point.x) + ',' + number(point.y);
}

Paint::Paint(Colour colour, double opacity) : value(hex(colour)), opacity(opacity) {}

// Without gradientUnits, SVG measures a gradient against the bounding box of the shape it fills,
// so one paint fits shapes of different sizes. A shape without width or height has no such box to
// measure against.
Paint Svg::vertical(std::initializer_list<Stop> stops) {
    return gradient("linearGradient", R"( x1="0" y1="0" x2="0" y2="1")", stops);
}

// Here the ends are points in the coordinates of the drawing, so shapes that share this paint each
// show their own part of one gradient.
Paint Svg::linear(Point from, Point to, std::initializer_list<Stop> stops) {
    return gradient("linearGradient",
                    attribute("gradientUnits", "userSpaceOnUse") + attribute("x1", from.x) +
                        attribute("y1", from.y) + attribute("x2", to.x) + attribute("y2", to.y),
                    stops);
}

Paint Svg::radial(Point centre, double radius, std::initializer_list<Stop> stops) {
    return gradient("radialGradient",
                    attribute("gradientUnits", "userSpaceOnUse") + attribute("cx", centre.x) +
                        attribute("cy", centre.y) + attribute("r", radius),
                    stops);
}

Paint Svg::gradient(std::string_view element, const std::string& geometry,
                    std::initializer_list<Stop> stops) {
    // The count goes up first, so the ids run g1, g2 and so on, unique within one drawing. The
    // paint refers to its gradient by id alone and must therefore be used with the same Svg that
    // made it.
    const std::string id = "g" + std::to_string(++gradients_);
    definitions_ += '<' + std::string(element) + attribute("id", id) + geometry + '>';
    for (const Stop& stop : stops) {
        definitions_ += "<stop" + attribute("offset", stop.at) + attribute("stop-color", hex(stop.colour)) +
                        attribute("stop-opacity", stop.opacity) + "/>";
    }
    definitions_ += "</" + std::string(element) + '>';
    Paint paint;
    paint.value = "url(#" + id + ')';
    return paint;
}

Svg& Svg::rect(Rect rect, double corner_radius, const Paint& fill, const Stroke& stroke) {
    return shape("<rect" + attribute("x", rect.x) + attribute("y", rect.y) + attribute("width", rect.width) +
                     attribute("height", rect.height) +
                     (corner_radius > 0 ? attribute("rx", corner_radius) : ""),
                 fill, stroke);
}

Svg& Svg::circle(Point centre, double radius, const Paint& fill, const Stroke& stroke) {
    return ellipse(Rect::around(centre, 2 * radius, 2 * radius), fill, stroke);
}

Svg& Svg::ellipse(Rect bounds, const Paint& fill, const Stroke& stroke) {
    return shape("<ellipse" + attribute("cx", bounds.centre().x) + attribute("cy", bounds.centre().y) +
                     attribute("rx", bounds.width / 2) + attribute("ry", bounds.height / 2),
                 fill, stroke);
}

Svg& Svg::polygon(const Polygon& points, const Paint& fill, const Stroke& stroke) {
    std::string data;
    // The first point moves the pen and the later ones draw lines; the closing Z joins the last
    // point to the first.
    for (const Point point : points) data += (data.empty() ? 'M' : 'L') + coordinates(point);
    return path(data + 'Z', fill, stroke);
}

Svg& Svg::line(Point from, Point to, const Stroke& stroke) {
    return path('M' + coordinates(from) + 'L' + coordinates(to), {}, stroke);
}

Svg& Svg::path(std::string_view data, const Paint& fill, const Stroke& stroke) {
    return shape("<path" + attribute("d", std::string(data)), fill, stroke);
}

Svg& Svg::wedge(double inner_radius, double outer_radius, double from_angle, double to_angle,
                const Paint& fill, const Stroke& stroke) {
    // The flag for the long way round is needed because two points on a circle are joined by two
    // arcs: a sweep from 0 to 270 degrees sets it, one from 0 to 90 does not. `to_angle` should
    // exceed `from_angle` by less than 360, since SVG draws no arc between two identical points.
    const auto arc = [long_way = to_angle - from_angle > 180](double radius, bool clockwise, double to) {
        return 'A' + coordinates({radius, radius}) + (long_way ? " 0 1 " : " 0 0 ") +
               (clockwise ? "1 " : "0 ") + coordinates(on_circle(radius, to));
    };
    // Runs clockwise along the outer edge, straight in to the inner one and back the other way.
    // With an inner radius of 0 the line reaches the origin and the second arc is dropped, which
    // leaves a slice.
    return path('M' + coordinates(on_circle(outer_radius, from_angle)) + arc(outer_radius, true, to_angle) +
                    'L' + coordinates(on_circle(inner_radius, to_angle)) +
                    (inner_radius > 0 ? arc(inner_radius, false, from_angle) : "") + 'Z',
                fill, stroke);
}

Svg& Svg::text(std::string_view text, Point at, const TextStyle& style) {
    return this->text(text, at, style, style.colour);
}

Svg& Svg::text(std::string_view text, Point at, const TextStyle& style, const Paint& fill) {
    const bool serif = style.typeface == Typeface::serif;
    const char* anchor = style.align == Align::left    ? "start"
                         : style.align == Align::right ? "end"
                                                       : "middle";
    // SVG places text by its baseline, so half the height of a capital is added to centre the
    // capitals on `at`.
    shapes_ += "<text" + attribute("x", at.x) + attribute("y", at.y + capital_height(style) / 2) +
               attribute("font-family", serif ? "Liberation Serif" : "Liberation Sans") +
               attribute("font-size", style.size) + attribute("font-weight", style.bold ? "bold" : "normal") +
               attribute("text-anchor", anchor) + painted("fill", fill) + '>' + escaped(text) + "</text>";
    return *this;
}

Svg& Svg::wheel_digit(int digit, Point at, const TextStyle& style, const Paint& fill) {
    constexpr int six = 6;
    constexpr int nine = 9;
    text(std::to_string(digit), at, style, fill);
    if (digit != six && digit != nine) return *this;
    const double bar = 0.11 * style.size;  // as thick as the strokes of a bold digit
    // The bar starts one thickness below the baseline. At size 100 in the sans typeface the
    // baseline lies 34.4 below `at`, and the bar runs from 45.4 to 56.4, 52 wide. It is centred on
    // `at.x`, so the style should be centred too.
    return rect({at.x - 0.26 * style.size, at.y + capital_height(style) / 2 + bar, 0.52 * style.size, bar},
                bar / 2, fill);
}

Svg& Svg::begin_group(Point position, double rotation, Scale scale) {
    // SVG applies the list from right to left. With position 100,50, a rotation of 90 and a scale
    // of 2, the point 10,0 goes to 20,0, then to 0,20, then to 100,70. Each group needs its own
    // `end_group`, as nothing here counts them.
    shapes_ += "<g" +
               attribute("transform", "translate(" + coordinates(position) + ") rotate(" + number(rotation) +
                                          ") scale(" + coordinates({scale.x, scale.y}) + ')') +
               '>';
    return *this;
}

Svg& Svg::end_group() {
    shapes_ += "</g>";
    return *this;
}

Svg& Svg::shape(const std::string& opening, const Paint& fill, const Stroke& stroke) {
    // The fill is written even when it is none, because SVG fills a shape with black if nothing is
    // said.
    shapes_ += opening + painted("fill", fill);
    if (stroke.paint.value != "none") {
        shapes_ += painted("stroke", stroke.paint) + attribute("stroke-width", stroke.width);
        // Overrides the round ends that every shape inherits from the group in `finish`.
        if (stroke.flush_ends) shapes_ += attribute("stroke-linecap", "butt");
    }
    shapes_ += "/>";
    return *this;
}

Drawing Svg::finish() const {
    const std::string view_box =
        number(box_.x) + ' ' + number(box_.y) + ' ' + number(box_.width) + ' ' + number(box_.height);
    return {"<svg" + attribute("xmlns", "http://www.w3.org/2000/svg") + attribute("viewBox", view_box) +
                "><defs>" + definitions_ + R"(</defs><g stroke-linejoin="round" stroke-linecap="round">)" +
                shapes_ + "</g></svg>",
            box_};
}

}  // namespace quorvel::artwork
