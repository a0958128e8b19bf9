#include "host/painting/bitmap.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "host/painting/lettering.h"
#include "host/painting/svg_batch.h"

namespace quorvel::host {
namespace {

int whole_pixels(double length) {
    constexpr double rounding_error = 1e-6;
    return std::max(1, static_cast<int>(std::ceil(length - rounding_error)));
}

bool is_opaque(const QImage& image) {
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()),
                           image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

Bitmap bitmap_of(QImage image) {
    const QSize size = image.size();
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
    QImage image(lettering.bounds().size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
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
    if (item.text != nullptr) return rasterise_text(*item.text, sharp_size(item));
    return rasterise_drawings(std::array{&item}).front();
}

std::vector<Bitmap> rasterise_drawings(std::span<const Item* const> items) {
    std::vector<SvgOrder> orders;
    for (const Item* item : items) orders.push_back({item->drawing->svg(), sharp_size(*item)});
    std::vector<Bitmap> bitmaps;
    for (QImage& image : draw_svgs(orders)) bitmaps.push_back(bitmap_of(std::move(image)));
    return bitmaps;
}

}  // namespace quorvel::host
