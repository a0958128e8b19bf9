#pragma once

#include <QRect>
#include <QTransform>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/stage.h"

namespace quorvel::host {

/// The pictures that one object can show, from the bottom up.
enum class Layer { drawing, look, pointer, text };

inline std::size_t qHash(Layer layer, std::size_t seed = 0) {
    return seed + static_cast<std::size_t>(layer);
}

/// One picture on the frame: a drawing or a text. The pointers hold only until the stage next changes.
struct Item {
    using Id = std::pair<const Node*, Layer>;

    Id id;
    const Drawing* drawing = nullptr;
    const Text* text = nullptr;
    std::size_t fingerprint = 0;
    QRectF box;            ///< in the picture's own units
    QTransform to_pixels;  ///< from those units
    QSizeF density;        ///< the pixels to a unit that show it sharp, whatever its angle and zoom
    bool upright = true;   ///< neither turned, mirrored nor zoomed, so it can be copied pixel for pixel
    double alpha = 1;
    QRect clip;
};

/// Stretches the stage over a frame.
Transform stage_to_pixels(QSize frame);

QRectF to_qt(Rect rect);
QTransform to_qt(const Transform& transform);

/// What the stage shows in a frame of the given size, from the bottom up, less the text of `left_out`.
std::vector<Item> display_list(const Stage& stage, QSize frame, const Text* left_out);

}  // namespace quorvel::host
