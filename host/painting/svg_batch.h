#pragma once

#include <QImage>
#include <span>
#include <string_view>
#include <vector>

namespace quorvel::host {

struct SvgOrder {
    std::string_view svg;
    QSize size;
};

/// Draws each picture into a premultiplied image of its size, sharing a large one out among a few threads.
/// Each image has a clear rim of one pixel around its picture.
std::vector<QImage> draw_svgs(std::span<const SvgOrder> orders);

}  // namespace quorvel::host
