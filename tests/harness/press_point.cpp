/*
 * Finds where to press an object by trying points on widening rings about the middle of its hit
 * area, until the screen's own hit test names that object.
 */
#include "tests/harness/press_point.h"

#include <cmath>

#include "platform/text.h"

namespace quorvel::harness {

std::optional<Point> press_point(Node& screen, const Node& object) {
    if (!object.hit_area || !object.shown()) return std::nullopt;
    const Rect bounds = bounds_of(*object.hit_area);
    const Transform to_stage = object.to_stage();

    constexpr int rings = 8;
    constexpr int directions = 8;
    for (int ring = 0; ring < rings; ++ring) {
        for (int direction = 0; direction < directions; ++direction) {
            // The radius grows from 0 to 7/16 of the width and height, so each try stays within
            // the bounds.
            const Point away = on_circle(0.5 * ring / rings, 360.0 * direction / directions);
            const Point exact =
                to_stage.map(bounds.centre() + Point{away.x * bounds.width, away.y * bounds.height});
            // Rounding comes before the test, because the rounded point is the one pressed and may
            // fall on a neighbour.
            const Point point{std::round(exact.x), std::round(exact.y)};
            if (stage_area.contains(point) && screen.hit(point) == &object) return point;
        }
    }
    return std::nullopt;
}

Point middle_of(const Node& object) {
    const auto* text = dynamic_cast<const Text*>(&object);
    const Rect box = object.hit_area   ? bounds_of(*object.hit_area)
                     : text != nullptr ? text->box
                                       : object.drawing.box();
    return object.to_stage().map(box.centre());
}

}  // namespace quorvel::harness
