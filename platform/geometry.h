#pragma once

#include <cmath>
#include <numbers>
#include <variant>
#include <vector>

namespace quorvel {

/// A place in stage units; y grows downward.
struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Scale {
    double x = 1;
    double y = 1;

    friend bool operator==(Scale, Scale) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }
    static constexpr Rect centred(double width, double height) { return around({}, width, height); }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Circle {
    Point centre;
    double radius = 0;
};

using Polygon = std::vector<Point>;
using Shape = std::variant<Rect, Circle, Polygon>;

bool contains(const Shape& shape, Point point);
Rect bounds_of(const Shape& shape);

/// Everything is laid out on this stage, which the host stretches to the display.
inline constexpr Rect stage_area{0, 0, 1366, 768};

constexpr double to_radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// Angles are in degrees from the right-hand direction and grow clockwise on screen.
inline Point on_circle(double radius, double degrees) {
    return {radius * std::cos(to_radians(degrees)), radius * std::sin(to_radians(degrees))};
}

/// An affine map: (x, y) goes to (a x + c y + dx, b x + d y + dy).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1;
    Point offset;

    /// Scales, then turns, then moves.
    static Transform placing(Point position, Scale scale, double rotation);

    Point map(Point p) const { return {a * p.x + c * p.y + offset.x, b * p.x + d * p.y + offset.y}; }
    Point unmap(Point p) const;

    /// The map that applies `inner` first and `outer` to its result.
    friend Transform operator*(const Transform& outer, const Transform& inner);
};

}  // namespace quorvel
