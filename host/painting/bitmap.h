#pragma once

#include <QImage>
#include <span>
#include <vector>

#include "host/painting/display_list.h"
#include "host/painting/svg_batch.h"

namespace quorvel::host {

/// A picture drawn for one size on the display.
struct Bitmap {
    QSize box_size;  ///< the pixels that the picture's box takes
    QPoint offset;   ///< of the image in that box; a text's image holds no more than its letters
    QImage image;    ///< has no alpha channel if it hides all that lies under it
};

/// The pixels that an item's box takes. It is rounded up, so that no gap opens between neighbours.
QSize sharp_size(const Item& item);

Bitmap rasterise(const Item& item);

/// Quicker than one after the other.
std::vector<Bitmap> rasterise_drawings(std::span<const Item* const> items);
/// The same into images from `blank_images`, on any thread.
std::vector<Bitmap> rasterise_svgs(std::span<const SvgOrder> orders, std::vector<QImage> images);

}  // namespace quorvel::host
