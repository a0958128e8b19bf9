#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/drawing.h"
#include "platform/text.h"

namespace quorvel::artwork {

/// A colour, a gradient of one drawing, or nothing.
struct Paint {
    Paint() = default;
    Paint(Colour colour, double opacity = 1);

    std::string value = "none";
    double opacity = 1;
};

struct Stroke {
    Paint paint{};
    double width = 1;
    bool flush_ends = false;  ///< rather than rounded, so that pieces of a line can meet end to end
};

struct Stop {
    double at;  ///< from 0 to 1
    Colour colour;
    double opacity = 1;
};

/// Writes a drawing shape by shape, in the coordinates of the object that will show it, and only in what
/// SVG Tiny can say. Angles are in degrees from the right-hand direction, clockwise.
class Svg {
public:
    /// Whatever is drawn outside `box` is cut off.
    explicit Svg(Rect box) : box_(box) {}

    /// From top to bottom of each shape that it fills.
    Paint vertical(std::initializer_list<Stop> stops);
    Paint linear(Point from, Point to, std::initializer_list<Stop> stops);
    Paint radial(Point centre, double radius, std::initializer_list<Stop> stops);

    Svg& rect(Rect rect, double corner_radius, const Paint& fill, const Stroke& stroke = {});
    Svg& circle(Point centre, double radius, const Paint& fill, const Stroke& stroke = {});
    Svg& ellipse(Rect bounds, const Paint& fill, const Stroke& stroke = {});
    Svg& polygon(const Polygon& points, const Paint& fill, const Stroke& stroke = {});
    Svg& line(Point from, Point to, const Stroke& stroke);
    Svg& path(std::string_view data, const Paint& fill, const Stroke& stroke = {});

    /// A piece of a ring around the origin.
    Svg& wedge(double inner_radius, double outer_radius, double from_angle, double to_angle,
               const Paint& fill, const Stroke& stroke = {});

    /// One line whose capitals are centred on `at` vertically; a `fill` replaces the style's colour.
    Svg& text(std::string_view text, Point at, const TextStyle& style);
    Svg& text(std::string_view text, Point at, const TextStyle& style, const Paint& fill);

    /// A digit on a face that turns, placed as `text` places it. A 6 and a 9 stand on a bar, as on printed
    /// wheels, so that neither passes for the other when it is upside down.
    Svg& wheel_digit(int digit, Point at, const TextStyle& style, const Paint& fill);

    /// What is drawn until `end_group` is scaled, then turned, then moved.
    Svg& begin_group(Point position, double rotation = 0, Scale scale = {});
    Svg& end_group();

    Drawing finish() const;

private:
    Paint gradient(std::string_view element, const std::string& geometry, std::initializer_list<Stop> stops);
    Svg& shape(const std::string& opening, const Paint& fill, const Stroke& stroke);

    Rect box_;
    std::string definitions_;
    std::string shapes_;
    int gradients_ = 0;
};

/// "x,y", for the data of a path.
std::string coordinates(Point point);

}  // namespace quorvel::artwork
