/*
 * Finds the label that lies in a given direction on a wheel by reading label positions out of the
 * picture's SVG text.
 */
#include "tests/harness/wheel_label.h"

#include <cmath>

namespace quorvel::harness {

std::string wheel_label_towards(const Node& face, Point on_stage) {
    constexpr std::string_view group_start = "translate(";
    const Point target = face.to_stage().unmap(on_stage);
    const std::string& svg = face.drawing.svg();

    std::string nearest;
    double best_alignment = 0;
    for (auto end = svg.find("</text>"); end != std::string::npos; end = svg.find("</text>", end + 1)) {
        const auto x_at = svg.rfind(group_start, end) + group_start.size();
        const Point place{std::strtod(&svg[x_at], nullptr),
                          std::strtod(&svg[svg.find(',', x_at) + 1], nullptr)};
        // This is the target's length times the cosine of the angle between them, so a label's
        // distance does not matter. For a target of (0, -10), a label at (0, -5) scores 10 and one
        // at (3, -4) scores 8.
        const double alignment = (place.x * target.x + place.y * target.y) / std::hypot(place.x, place.y);
        if (alignment > best_alignment) {
            best_alignment = alignment;
            const auto begin = svg.rfind('>', end) + 1;
            nearest = svg.substr(begin, end - begin);
        }
    }
    return nearest;
}

}  // namespace quorvel::harness
