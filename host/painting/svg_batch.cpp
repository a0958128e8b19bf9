#include "host/painting/svg_batch.h"

#include <QPainter>
#include <QRegion>
#include <QSemaphore>
#include <QSvgRenderer>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <memory>

#include <sys/mman.h>

namespace quorvel::host {
namespace {

// Every band reads the whole picture again, so a small one is not worth sharing out.
constexpr int least_band_pixels = 50'000;

// Each thread of the pool keeps an allocator arena and font caches of its own, and its first drawing waits
// while the kernel hands the arena memory page by page, under a lock that all threads share. With a thread on
// every core, the threads spent most of the program's start waiting for that lock, and the memory that the
// program holds grew with the number of cores. Eight still draw Fun Roulette's enlarged table within a frame,
// which four could not.
constexpr int most_threads = 8;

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

// Under a clip, the rasteriser does a band's work for the whole picture: a band of the login screen's
// backdrop cost three times as much clipped as drawn plainly. So what spills over the picture's edge is wiped
// off the rim afterwards.
void draw(Band& band) {
    band.rows.fill(Qt::transparent);
    QPainter painter(&band.rows);
    QSvgRenderer(QByteArray(band.svg.data(), std::ssize(band.svg))).render(&painter, band.picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect rim : QRegion(band.rows.rect()) - band.picture) painter.fillRect(rim, Qt::transparent);
}

void add_bands(std::vector<Band>& bands, std::string_view svg, QImage& image, int threads) {
    const int count = std::clamp(image.width() * image.height() / least_band_pixels, 1, threads);
    const int height = (image.height() + count - 1) / count;
    for (int top = 0; top < image.height(); top += height) {
        bands.push_back({svg, image.rect().adjusted(1, 1, -1, -1).translated(0, -top),
                         QImage(image.scanLine(top), image.width(), std::min(height, image.height() - top),
                                image.bytesPerLine(), image.format())});
    }
}

}  // namespace

std::vector<QImage> blank_images(std::span<const SvgOrder> orders) {
    std::vector<QImage> images;
    for (const SvgOrder& order : orders) images.push_back(blank_image(order.size + QSize(2, 2)));
    return images;
}

// On Qt's own pool, where it refrains from sharing out every single fill once more.
void draw_svgs(std::span<const SvgOrder> orders, std::span<QImage> images) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = std::min(most_threads, pool.maxThreadCount());
    std::vector<Band> bands;
    for (std::size_t i = 0; i < orders.size(); ++i) add_bands(bands, orders[i].svg, images[i], threads);
    const int workers = std::min(threads, static_cast<int>(bands.size()));
    std::atomic<std::size_t> next_band = 0;
    QSemaphore done;
    for (int worker = 0; worker < workers; ++worker) {
        pool.start([&] {
            for (std::size_t band = next_band++; band < bands.size(); band = next_band++) draw(bands[band]);
            done.release();
        });
    }
    done.acquire(workers);
}

}  // namespace quorvel::host
