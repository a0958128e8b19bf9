#pragma once

#include <QImage>
#include <QPainter>

#include "host/painting/bitmap.h"

namespace quorvel::host {

/// A bitmap in its place on the frame.
class Sprite {
public:
    Sprite(const Item& item, const Bitmap& bitmap);

    /// The pixels that it may touch.
    QRect bounds() const { return bounds_; }
    bool hides(QRect area) const;
    bool looks_like(const Sprite& other) const;
    void draw(QPainter& painter, QRect area) const;

private:
    QImage image_;
    QTransform to_frame_;
    double alpha_;
    bool aligned_;  // its pixels are the frame's pixels
    QRect bounds_;
};

}  // namespace quorvel::host
