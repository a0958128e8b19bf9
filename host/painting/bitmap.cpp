#include "host/painting/bitmap.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <span>

#include "host/painting/lettering.h"

namespace quorvel::host {
namespace {

int whole_pixels(double length) {
    constexpr double rounding_error = 1e-6;
    return std::max(1, static_cast<int>(std::ceil(length - rounding_error)));
}

QImage blank_image(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

bool is_opaque(const QImage& image) {
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()),
                           image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

Bitmap rasterise_drawing(const Drawing& drawing, QSize size) {
    QImage image = blank_image(size);
    QPainter painter(&image);
    QSvgRenderer(QByteArray::fromStdString(drawing.svg())).render(&painter, image.rect());
    painter.end();
    if (is_opaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
    return {size, {}, std::move(image)};
}

// Every baseline lies on a pixel's edge, which keeps small letters crisp.
Bitmap rasterise_text(const Text& text, QSize size) {
    const double across = size.width() / text.box.width;
    const double down = size.height() / text.box.height;
    std::vector<QPainterPath> outlines;
    QRect ink;
    for (const auto& [baseline, outline] : letter(text)) {
        const QTransform to_pixels(across, 0, 0, down, baseline.x() * across,
                                   std::round(baseline.y() * down));
        ink |= outlines.emplace_back(to_pixels.map(outline)).controlPointRect().toAlignedRect();
    }
    // The clear rim lets a turned text fade out; the limit stops a tower of accents.
    ink = ink.adjusted(-1, -1, 1, 1) &
          QRect({}, size).adjusted(-size.height(), -size.height(), size.height(), size.height());
    if (ink.isEmpty()) ink = {0, 0, 1, 1};

    QImage image = blank_image(ink.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-ink.topLeft());
    for (const QPainterPath& outline : outlines) painter.fillPath(outline, QColor(text.style.colour.rgb));
    painter.end();
    return {size, ink.topLeft(), std::move(image)};
}

}  // namespace

QSize sharp_size(const Item& item) {
    return {whole_pixels(item.box.width() * item.density.width()),
            whole_pixels(item.box.height() * item.density.height())};
}

Bitmap rasterise(const Item& item) {
    return item.text != nullptr ? rasterise_text(*item.text, sharp_size(item))
                                : rasterise_drawing(*item.drawing, sharp_size(item));
}

}  // namespace quorvel::host
