/*
 * Places a bitmap in the frame and paints parts of it. The constructor picks one of two ways: a
 * copy pixel for pixel at a whole position, or a smooth stretch through the full transform. draw,
 * hides and looks_like all rest on the transform and bounds settled there.
 */
#include "host/painting/sprite.h"

#include <cmath>

namespace quorvel::host {
namespace {

QTransform aligned_placing(const Item& item, const Bitmap& bitmap) {
    const QPointF centre = item.to_pixels.map(item.box.center());
    return QTransform::fromTranslate(
        std::floor(centre.x() - bitmap.box_size.width() / 2.0 + 0.5) + bitmap.offset.x(),
        std::floor(centre.y() - bitmap.box_size.height() / 2.0 + 0.5) + bitmap.offset.y());
}

QTransform free_placing(const Item& item, const Bitmap& bitmap) {
    // Read from the bottom up: pixels of the bitmap, pixels of the box, units, frame.
    return QTransform(item.to_pixels)
        .translate(item.box.x(), item.box.y())
        .scale(item.box.width() / bitmap.box_size.width(), item.box.height() / bitmap.box_size.height())
        .translate(bitmap.offset.x(), bitmap.offset.y());
}

}  // namespace

Sprite::Sprite(const Item& item, const Bitmap& bitmap)
    : image_(bitmap.image),
      alpha_(item.alpha),
      aligned_(item.upright && bitmap.box_size == sharp_size(item)) {
    to_frame_ = aligned_ ? aligned_placing(item, bitmap) : free_placing(item, bitmap);
    bounds_ = to_frame_.mapRect(QRectF(image_.rect())).toAlignedRect() & item.clip;
}

bool Sprite::hides(QRect area) const {
    return aligned_ && alpha_ == 1 && bounds_.contains(area) && !image_.hasAlphaChannel();
}

bool Sprite::looks_like(const Sprite& other) const {
    return image_.cacheKey() == other.image_.cacheKey() && to_frame_ == other.to_frame_ &&
           alpha_ == other.alpha_ && bounds_ == other.bounds_;
}

void Sprite::draw(QPainter& painter, QRect area) const {
    if (!area.intersects(bounds_)) return;
    area &= bounds_;
    painter.setOpacity(alpha_);
    if (aligned_) {
        // A sprite at (75, 40) repainted from (80, 50) copies from (5, 10) of its image.
        painter.drawImage(area.topLeft(), image_, area.translated(-to_frame_.map(QPoint())));
        return;
    }
    painter.save();
    // Set before the transform, since area is in pixels of the frame.
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(to_frame_);
    painter.drawImage(0, 0, image_);
    painter.restore();
}

}  // namespace quorvel::host
