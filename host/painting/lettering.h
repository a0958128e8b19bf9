#pragma once

#include <QFont>
#include <QPainterPath>
#include <cstddef>
#include <vector>

#include "platform/text.h"

namespace quorvel::host {

/// A style's typeface and weight; the size is left to the caller.
QFont font_of(const TextStyle& style);

/// Equal for texts that look alike, wherever their boxes lie.
std::size_t fingerprint_of(const Text& text);

struct LetteredLine {
    QPointF baseline;      ///< its left end, from the top left corner of the box
    QPainterPath outline;  ///< from that end
};

/// A text's lines in stage units: aligned, centred by the height of the capitals, and shrunk to fit the box.
/// Outlines take any size and stretch, which a toolkit's fonts do not.
std::vector<LetteredLine> letter(const Text& text);

}  // namespace quorvel::host
