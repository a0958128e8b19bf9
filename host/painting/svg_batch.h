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

/// A premultiplied image for each picture, with a clear rim of one pixel around the picture's size.
std::vector<QImage> blank_images(std::span<const SvgOrder> orders);

/// Draws each picture into its image from `blank_images`, sharing a large one out among a few threads.
void draw_svgs(std::span<const SvgOrder> orders, std::span<QImage> images);

}  // namespace quorvel::host
