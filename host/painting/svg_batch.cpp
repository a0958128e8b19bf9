#include "host/painting/svg_batch.h"

#include <QPainter>
#include <QSemaphore>
#include <QSvgRenderer>
#include <QThreadPool>
#include <algorithm>
#include <memory>

#include <sys/mman.h>

namespace quorvel::host {
namespace {

// Every band reads the whole picture again, so a small one is not worth sharing out.
constexpr int least_band_pixels = 50'000;

/// Some rows of an image, which one thread draws.
struct Band {
    std::string_view svg;
    QRect picture;  ///< where the whole picture lies, seen from these rows
    QImage rows;
};

// Touching a screenful of fresh memory page by page takes longer than drawing on it, so ask for large pages.
QImage blank_image(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
#ifdef MADV_HUGEPAGE
    constexpr std::size_t large_page = 2 << 20;
    void* start = image.bits();
    auto length = static_cast<std::size_t>(image.sizeInBytes());
    if (std::align(large_page, large_page, start, length) != nullptr) {
        madvise(start, length - length % large_page, MADV_HUGEPAGE);
    }
#endif
    return image;
}

void draw(Band& band) {
    band.rows.fill(Qt::transparent);
    QPainter painter(&band.rows);
    painter.setClipRect(band.picture);
    QSvgRenderer(QByteArray(band.svg.data(), std::ssize(band.svg))).render(&painter, band.picture);
}

void add_bands(std::vector<Band>& bands, std::string_view svg, QImage& image, int most_bands) {
    const int count = std::clamp(image.width() * image.height() / least_band_pixels, 1, most_bands);
    const int height = (image.height() + count - 1) / count;
    for (int top = 0; top < image.height(); top += height) {
        bands.push_back({svg, image.rect().adjusted(1, 1, -1, -1).translated(0, -top),
                         QImage(image.scanLine(top), image.width(), std::min(height, image.height() - top),
                                image.bytesPerLine(), image.format())});
    }
}

}  // namespace

// On Qt's own pool, where it refrains from sharing out every single fill once more.
std::vector<QImage> draw_svgs(std::span<const SvgOrder> orders) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    std::vector<QImage> images;
    std::vector<Band> bands;
    for (const auto& [svg, size] : orders) {
        add_bands(bands, svg, images.emplace_back(blank_image(size + QSize(2, 2))), pool.maxThreadCount());
    }
    QSemaphore drawn;
    for (Band& band : bands) {
        pool.start([&band, &drawn] {
            draw(band);
            drawn.release();
        });
    }
    drawn.acquire(static_cast<int>(bands.size()));
    return images;
}

}  // namespace quorvel::host
