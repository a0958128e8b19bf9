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

// Past the most rectangles, the two that join at the least waste are joined. Joining the newest with its
// nearest instead drew strips across a screen, from one board of stakes to another over all between them.
void Damage::add(QRect rect) {
    if (rect.isEmpty()) return;
    for (;;) {
        const auto waste_with = [rect](QRect other) { return waste(rect, other); };
        const auto nearest = std::ranges::min_element(rects_, {}, waste_with);
        if (nearest == rects_.end() || waste_with(*nearest) > 0) break;
        rect |= *nearest;
        rects_.erase(nearest);
    }
    rects_.push_back(rect);
    if (rects_.size() > most_rects) join_cheapest_pair();
}

void Damage::join_cheapest_pair() {
    std::size_t first = 0;
    std::size_t second = 1;
    int least = waste(rects_[0], rects_[1]);
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        for (std::size_t j = i + 1; j < rects_.size(); ++j) {
            const int cost = waste(rects_[i], rects_[j]);
            if (cost < least) {
                least = cost;
                first = i;
                second = j;
            }
        }
    }
    const QRect joined = rects_[first] | rects_[second];
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(second));
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(first));
    add(joined);
}

}  // namespace quorvel::host
