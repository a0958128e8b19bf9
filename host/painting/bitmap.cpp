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
    if (is_opaque(image)) {
        image.reinterpretAsFormat(QImage::Format_RGB32);
        return {size, {}, std::move(image)};
    }
    // A clear rim smooths the edges of a turned picture at a fraction of the cost of antialiasing.
    const QRect rimmed = image.rect().adjusted(-1, -1, 1, 1);
    return {size, rimmed.topLeft(), image.copy(rimmed)};
}

Bitmap rasterise_text(const Text& text, QSize size) {
    const Lettering lettering(text, size);
    QImage image = blank_image(lettering.bounds().size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-lettering.bounds().topLeft());
    lettering.draw(painter);
    painter.end();
    return {size, lettering.bounds().topLeft(), std::move(image)};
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
