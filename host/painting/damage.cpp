#include "host/painting/damage.h"

#include <algorithm>

namespace quorvel::host {
namespace {

// Each rectangle costs a pass over the whole display list.
constexpr std::size_t most_rects = 24;

int area(QRect rect) {
    return rect.width() * rect.height();
}

}  // namespace

void Damage::add(QRect rect) {
    if (rect.isEmpty()) return;
    for (;;) {
        const auto waste = [rect](QRect other) { return area(rect | other) - area(rect) - area(other); };
        const auto nearest = std::ranges::min_element(rects_, {}, waste);
        if (nearest == rects_.end() || (waste(*nearest) > 0 && rects_.size() < most_rects)) break;
        rect |= *nearest;
        rects_.erase(nearest);
    }
    rects_.push_back(rect);
}

}  // namespace quorvel::host
