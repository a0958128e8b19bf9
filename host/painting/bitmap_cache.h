#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/painting/bitmap.h"

namespace quorvel::host {

/// Keeps each picture's bitmaps, and decides when a new one is worth its time.
class BitmapCache {
public:
    /// Draws, all at once, the drawings among `items` that have no bitmap yet.
    void begin_frame(const std::vector<Item>& items);

    /// A sharp bitmap, or one of another size while the item is `resizing` or the frame's time is spent.
    /// The reference holds until the next call.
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

    void sweep_texts();
    void add_new_drawings(const std::vector<Item>& items);
    const Bitmap& use(Kept& kept) const;
    const Bitmap& add(Picture& picture, const Item& item);
    bool in_use(const Kept& kept) const { return kept.last_frame >= frame_ - 1; }

    std::unordered_map<std::size_t, Picture> pictures_;
    std::int64_t frame_ = 0;
    std::chrono::nanoseconds time_spent_{};
    int new_texts_ = 0;
    bool all_sharp_ = true;
};

}  // namespace quorvel::host
