/*
 * Tests shapes against points, finds their bounding boxes, and builds, chains and inverts affine
 * maps. A shape is a variant, so each query tries `Rect`, then `Circle`, and takes what is left as
 * a polygon. The maps carry points from an object's coordinates to its parent's, and `unmap`
 * brings them back.
 */
#include "platform/geometry.h"

#include <algorithm>

namespace quorvel {
namespace {

// A point is inside when a ray from it crosses the outline an odd number of times.
bool polygon_contains(const Polygon& polygon, Point point) {
    bool inside = false;
    // Starting from the last vertex closes the outline; the polygon must have at least one vertex.
    Point from = polygon.back();
    for (const Point to : polygon) {
        const bool straddles = (from.y > point.y) != (to.y > point.y);
        // `straddles` is tested first because it rules out equal heights, which would make the
        // divisor zero. For the edge (0, 0) to (10, 10) and the point (3, 5) the crossing is at x
        // = 5, right of the point, so `inside` flips.
        if (straddles && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) {
            inside = !inside;
        }
        from = to;
    }
    return inside;
}

}  // namespace

bool contains(const Shape& shape, Point point) {
    if (const auto* rect = std::get_if<Rect>(&shape)) return rect->contains(point);
    if (const auto* circle = std::get_if<Circle>(&shape)) {
        return std::hypot(point.x - circle->centre.x, point.y - circle->centre.y) <= circle->radius;
    }
    return polygon_contains(std::get<Polygon>(shape), point);
}

Rect bounds_of(const Shape& shape) {
    if (const auto* rect = std::get_if<Rect>(&shape)) return *rect;
    if (const auto* circle = std::get_if<Circle>(&shape)) {
        return Rect::around(circle->centre, 2 * circle->radius, 2 * circle->radius);
    }
    const auto& polygon = std::get<Polygon>(shape);
    const auto [left, right] = std::ranges::minmax(polygon, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(polygon, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

Transform Transform::placing(Point position, Scale scale, double rotation) {
    if (rotation == 0) return {scale.x, 0, 0, scale.y, position};
    const Point turn = on_circle(1, rotation);
    // Scale (2, 1) turned by 90 degrees gives about a = 0, b = 2, c = -1, d = 0, so (1, 0) goes to
    // (0, 2), which is downward.
    return {scale.x * turn.x, scale.x * turn.y, -scale.y * turn.y, scale.y * turn.x, position};
}

Point Transform::unmap(Point p) const {
    // Must not be zero; for a map from `placing` it equals scale.x * scale.y.
    const double determinant = a * d - b * c;
    const Point moved = p - offset;
    return {(d * moved.x - c * moved.y) / determinant, (a * moved.y - b * moved.x) / determinant};
}

Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.a * inner.a + outer.c * inner.b, outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d, outer.b * inner.c + outer.d * inner.d,
            outer.map(inner.offset)};
}

}  // namespace quorvel
