#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <future>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/painting/bitmap.h"

namespace quorvel::host {

/// Keeps each picture's bitmaps, and decides when a new one is worth its time.
class BitmapCache {
public:
    /// Draws, all at once, the drawings among `items` that have no bitmap yet, and takes in those sharpened
    /// since the last frame.
    void begin_frame(const std::vector<Item>& items);

    /// A sharp bitmap, or one of another size while the item is `resizing`, while a sharp one is being drawn,
    /// or while the frame's time is spent. The reference holds until the next call.
    const Bitmap& bitmap_for(const Item& item, bool resizing);

    /// False when this frame had to make do with a bitmap of another size.
    bool all_sharp() const { return all_sharp_; }

private:
    struct Kept {
        Bitmap bitmap;
        std::int64_t last_frame = 0;
    };
    struct Picture {
        std::vector<Kept> sizes;
        bool is_text = false;
    };
    struct Order {
        std::size_t fingerprint;
        std::string svg;
        QSize size;
    };
    struct Sharpening {
        std::vector<Order> orders;
        std::future<std::vector<Bitmap>> bitmaps;
    };

    void sweep_texts();
    void add_new_drawings(const std::vector<Item>& items);
    void take_sharpened();
    void sharpen(const Item& item);
    const Bitmap& use(Kept& kept) const;
    const Bitmap& add(Picture& picture, const Item& item);
    Kept& keep(Picture& picture, Bitmap bitmap);
    bool in_use(const Kept& kept) const { return kept.last_frame >= frame_ - 1; }

    std::unordered_map<std::size_t, Picture> pictures_;
    std::vector<Order> wanted_;
    Sharpening sharpening_;
    std::int64_t frame_ = 0;
    std::chrono::nanoseconds time_spent_{};
    int new_texts_ = 0;
    bool all_sharp_ = true;
};

}  // namespace quorvel::host
