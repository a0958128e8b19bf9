#include "host/painting/bitmap_cache.h"

#include <algorithm>
#include <memory>
#include <system_error>

namespace quorvel::host {
namespace {

constexpr auto sharpening_time_per_frame = 5ms;

// A screen has only so many drawings, but its amounts keep changing.
constexpr int new_texts_between_sweeps = 512;

// A bitmap with fewer pixels than this share of the wanted ones looks blurred even in motion.
constexpr double least_stand_in_share = 1.0 / 6;

double area(QSize size) {
    return 1.0 * size.width() * size.height();
}

// A turned or zoomed picture is resampled anyway, so a pixel more or less does not show.
bool is_sharp(QSize size, QSize wanted, bool upright) {
    const int tolerance = upright ? 0 : 1;
    return std::abs(size.width() - wanted.width()) <= tolerance &&
           std::abs(size.height() - wanted.height()) <= tolerance;
}

// Enlarging blurs more than reducing does.
double mismatch(QSize size, QSize wanted) {
    const double share = area(size) / area(wanted);
    return share >= 1 ? share : 1 / (share * share);
}

}  // namespace

void BitmapCache::begin_frame(const std::vector<Item>& items) {
    ++frame_;
    time_spent_ = {};
    all_sharp_ = true;
    if (new_texts_ >= new_texts_between_sweeps) sweep_texts();
    take_sharpened();
    add_new_drawings(items);
}

// A large picture takes longer to draw than a frame lasts, so the one of another size stands in until its
// sharp one is drawn, and the frames go on meanwhile. Those wanted in the last frame are drawn together.
void BitmapCache::take_sharpened() {
    using namespace std::chrono_literals;
    if (sharpening_.bitmaps.valid()) {
        if (sharpening_.bitmaps.wait_for(0s) == std::future_status::timeout) return;
        const std::vector<Bitmap> bitmaps = sharpening_.bitmaps.get();
        for (std::size_t i = 0; i < bitmaps.size(); ++i) {
            keep(pictures_[sharpening_.orders[i].fingerprint], bitmaps[i]);
        }
        sharpening_.orders.clear();
    }
    if (wanted_.empty()) return;
    sharpening_.orders = std::exchange(wanted_, {});
    const auto svgs_of = [](const std::vector<Order>& orders) {
        std::vector<SvgOrder> svgs;
        svgs.reserve(orders.size());
        for (const Order& order : orders) svgs.push_back({order.svg, order.size});
        return svgs;
    };
    // The images are made here, so that their memory comes back to this thread's arena of the allocator when
    // they are freed. From a new thread's arena it was kept, and the peak memory grew by about 4 MiB. They
    // are held by one pointer, so that no copy of them is left to make the drawing thread copy them again.
    const auto images = std::make_shared<std::vector<QImage>>(blank_images(svgs_of(sharpening_.orders)));
    const auto draw = [svgs_of, orders = sharpening_.orders, images] {
        return rasterise_svgs(svgs_of(orders), std::move(*images));
    };
    try {
        sharpening_.bitmaps = std::async(std::launch::async, draw);
    } catch (const std::system_error&) {
        // With no thread to be had, the next frame draws them itself.
        sharpening_.bitmaps = std::async(std::launch::deferred, draw);
    }
}

void BitmapCache::sharpen(const Item& item) {
    const QSize size = sharp_size(item);
    const auto same = [&](const Order& order) {
        return order.fingerprint == item.fingerprint && order.size == size;
    };
    if (std::ranges::any_of(sharpening_.orders, same) || std::ranges::any_of(wanted_, same)) return;
    wanted_.push_back({item.fingerprint, std::string(item.drawing->svg()), size});
}

void BitmapCache::add_new_drawings(const std::vector<Item>& items) {
    std::vector<const Item*> new_drawings;
    for (const Item& item : items) {
        if (item.drawing != nullptr && pictures_.try_emplace(item.fingerprint).second) {
            new_drawings.push_back(&item);
        }
    }
    const std::vector<Bitmap> bitmaps = rasterise_drawings(new_drawings);
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        pictures_[new_drawings[i]->fingerprint].sizes.push_back({bitmaps[i], frame_});
    }
}

void BitmapCache::sweep_texts() {
    new_texts_ = 0;
    std::erase_if(pictures_, [this](const auto& entry) {
        const Picture& picture = entry.second;
        return picture.is_text &&
               std::ranges::none_of(picture.sizes, [this](const Kept& kept) { return in_use(kept); });
    });
}

const Bitmap& BitmapCache::bitmap_for(const Item& item, bool resizing) {
    Picture& picture = pictures_[item.fingerprint];
    const QSize wanted = sharp_size(item);
    for (Kept& kept : picture.sizes) {
        if (is_sharp(kept.bitmap.box_size, wanted, item.upright)) return use(kept);
    }
    // A text is small enough to be drawn at once, as long as the frame has time left.
    if (item.text != nullptr && !resizing && time_spent_ < sharpening_time_per_frame) {
        return add(picture, item);
    }

    const auto nearest = std::ranges::min_element(
        picture.sizes, {}, [wanted](const Kept& kept) { return mismatch(kept.bitmap.box_size, wanted); });
    if (nearest == picture.sizes.end() ||
        area(nearest->bitmap.box_size) < least_stand_in_share * area(wanted)) {
        return add(picture, item);
    }
    if (item.drawing != nullptr && !resizing) sharpen(item);
    all_sharp_ = false;
    return use(*nearest);
}

const Bitmap& BitmapCache::use(Kept& kept) const {
    kept.last_frame = frame_;
    return kept.bitmap;
}

// The size that has just stood in is kept, since what grew will shrink back to it.
const Bitmap& BitmapCache::add(Picture& picture, const Item& item) {
    const auto began = std::chrono::steady_clock::now();
    Kept& kept = keep(picture, rasterise(item));
    picture.is_text = item.text != nullptr;
    if (picture.is_text) ++new_texts_;
    time_spent_ += std::chrono::steady_clock::now() - began;
    return use(kept);
}

BitmapCache::Kept& BitmapCache::keep(Picture& picture, Bitmap bitmap) {
    std::erase_if(picture.sizes, [this](const Kept& kept) { return !in_use(kept); });
    picture.sizes.push_back({std::move(bitmap), frame_});
    return picture.sizes.back();
}

}  // namespace quorvel::host
