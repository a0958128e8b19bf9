#include "host/painting/bitmap.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <span>

#include "host/painting/lettering.h"

namespace quorvel::host {
namespace {

int whole_pixels(double length) {
    constexpr double rounding_error = 1e-6;
    return std::max(1, static_cast<int>(std::ceil(length - rounding_error)));
}

// A row's pixels are all opaque if the alpha of all of them together is: so the processor takes many at a
// time, and a screenful in a quarter of the time that it took one by one.
bool is_opaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
        if (qAlpha(std::reduce(row.begin(), row.end(), ~QRgb{0}, std::bit_and{})) != 255) return false;
    }
    return true;
}

/// The pixels inside the rim, shared and not copied.
QImage without_rim(const QImage& rimmed) {
    const auto let_go = [](void* owner) { delete static_cast<QImage*>(owner); };
    return {rimmed.constScanLine(1) + sizeof(QRgb),
            rimmed.width() - 2,
            rimmed.height() - 2,
            rimmed.bytesPerLine(),
            QImage::Format_RGB32,
            let_go,
            new QImage(rimmed)};
}

// The clear rim smooths the edges of a turned picture at a fraction of the cost of antialiasing. An opaque
// picture does without it, so that it can be copied instead of blended.
Bitmap bitmap_of(const QImage& rimmed) {
    const QImage inside = without_rim(rimmed);
    return is_opaque(inside) ? Bitmap{inside.size(), {}, inside} : Bitmap{inside.size(), {-1, -1}, rimmed};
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
    return rasterise_svgs(orders, blank_images(orders));
}

std::vector<Bitmap> rasterise_svgs(std::span<const SvgOrder> orders, std::vector<QImage> images) {
    draw_svgs(orders, images);
    std::vector<Bitmap> bitmaps;
    bitmaps.reserve(images.size());
    for (const QImage& image : images) bitmaps.push_back(bitmap_of(image));
    return bitmaps;
}

}  // namespace quorvel::host
