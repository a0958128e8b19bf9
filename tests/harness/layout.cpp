/*
 * Lists every screen's named objects in one JSON text, keyed by screen number and then by dotted
 * path. Each screen's tree is walked depth first, and an object is made visible just while it and
 * its descendants are measured.
 */
#include "tests/harness/layout.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "tests/harness/press_point.h"

namespace quorvel::harness {
namespace {

void list_objects(Node& screen, const Node& branch, const std::string& prefix, nlohmann::json& points) {
    for (const auto& child : branch.children()) {
        // A hidden object has no press point, so it is shown until its whole branch is done and
        // then put back, so as not to cover its siblings.
        const bool was_visible = std::exchange(child->visible, true);
        const bool named = !child->name().empty();
        if (named) {
            const Point point = press_point(screen, *child).value_or(middle_of(*child));
            points[prefix + child->name()] = {std::lround(point.x), std::lround(point.y)};
        }
        // An unnamed node adds nothing to the path: a "b" in an unnamed group of "a" is listed as
        // "a.b".
        list_objects(screen, *child, named ? prefix + child->name() + '.' : prefix, points);
        child->visible = was_visible;
    }
}

}  // namespace

std::string layout_json(Artwork& artwork) {
    nlohmann::json layout;
    for (int number = static_cast<int>(Screen::login); number <= static_cast<int>(Screen::triple_chance);
         ++number) {
        const auto screen = artwork.screen(static_cast<Screen>(number));
        list_objects(*screen, *screen, "", layout[std::to_string(number)]);
    }
    return layout.dump() + '\n';
}

}  // namespace quorvel::harness
