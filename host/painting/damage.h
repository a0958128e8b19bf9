#pragma once

#include <QRect>
#include <vector>

namespace quorvel::host {

/// The parts of a frame that must be repainted, gathered into a few rectangles.
class Damage {
public:
    void add(QRect rect);
    const std::vector<QRect>& rects() const { return rects_; }

private:
    void join_cheapest_pair();

    std::vector<QRect> rects_;
};

}  // namespace quorvel::host
