#include "host/painting/svg_batch.h"

#include <gtest/gtest.h>

namespace quorvel::host {
namespace {

// A picture that spills over its edge, large enough to be drawn in several bands, and a small one drawn
// whole.
TEST(SvgBatch, EachPictureFillsItsImageButTheClearRim) {
    const std::string spilling =
        "<svg viewBox='0 0 10 10'><rect x='-5' y='-5' width='20' height='20' fill='#ff0000'/></svg>";
    const SvgOrder orders[] = {{spilling, {600, 400}}, {spilling, {30, 20}}};
    std::vector<QImage> images = blank_images(orders);
    draw_svgs(orders, images);
    for (const QImage& image : images) {
        const QRect picture = image.rect().adjusted(1, 1, -1, -1);
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                wrong += image.pixel(x, y) != (picture.contains(x, y) ? 0xFFFF0000 : 0x00000000);
            }
        }
        EXPECT_EQ(wrong, 0) << image.width() << " px wide";
    }
}

}  // namespace
}  // namespace quorvel::host
