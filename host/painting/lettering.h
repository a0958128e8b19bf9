#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <cstddef>
#include <vector>

#include "platform/text.h"

namespace quorvel::host {

/// A style's typeface and weight; the size is left to the caller.
QFont font_of(const TextStyle& style);

/// Equal for texts that look alike, wherever their boxes lie.
std::size_t fingerprint_of(const Text& text);

/// A text set in its box: aligned, centred by the height of the capitals, and shrunk to fit.
class Lettering {
public:
    /// The box takes `box_size` pixels, from the origin.
    Lettering(const Text& text, QSize box_size);

    /// The pixels that the letters may touch.
    QRect bounds() const { return bounds_; }
    void draw(QPainter& painter) const;

private:
    struct PlacedLine {
        QList<QGlyphRun> glyphs;
        QTransform to_pixels;
    };

    std::vector<PlacedLine> lines_;
    QColor colour_;
    QRect bounds_;
};

}  // namespace quorvel::host
