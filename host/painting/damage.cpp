#include "host/painting/damage.h"

#include <algorithm>

namespace quorvel::host {
namespace {

// Each rectangle costs a pass over the whole display list.
constexpr std::size_t most_rects = 24;

int area(QRect rect) {
    return rect.width() * rect.height();
}

// What joining two rectangles adds to the area that is repainted. A full board asks this tens of thousands of
// times a press, and with the union of QRect, which is not inlined, it was a fifth of the work of the press.
int waste(QRect a, QRect b) {
    const int width = std::max(a.right(), b.right()) - std::min(a.left(), b.left()) + 1;
    const int height = std::max(a.bottom(), b.bottom()) - std::min(a.top(), b.top()) + 1;
    return width * height - area(a) - area(b);
}

}  // namespace

void Damage::add(QRect rect) {
    if (rect.isEmpty()) return;
    for (;;) {
        const auto waste_with = [rect](QRect other) { return waste(rect, other); };
        const auto nearest = std::ranges::min_element(rects_, {}, waste_with);
        if (nearest == rects_.end() || (waste_with(*nearest) > 0 && rects_.size() < most_rects)) break;
        rect |= *nearest;
        rects_.erase(nearest);
    }
    rects_.push_back(rect);
}

}  // namespace quorvel::host
