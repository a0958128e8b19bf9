#pragma once

#include <QHash>
#include <QImage>
#include <QRegion>
#include <cstddef>
#include <memory>
#include <vector>

#include "host/painting/bitmap_cache.h"
#include "host/painting/damage.h"
#include "host/painting/sprite.h"
#include "platform/stage.h"

namespace quorvel::host {

/// Paints a stage by repainting what has changed since the last time. Needs a QGuiApplication for its fonts.
class Painter {
public:
    /// Takes in the stage as it is now, stretched over `size` pixels, and returns where that differs from the
    /// last time. The text of `under_editor` is left out.
    QRegion look_at(const Stage& stage, QSize size, const TextInput* under_editor = nullptr);

    /// Paints a part of what was last taken in.
    void draw(QPainter& painter, const QRegion& region) const;

    /// Both of the above, for a frame that is kept from one time to the next.
    QRegion paint(const Stage& stage, QImage& frame);

    /// False while another paint would still sharpen something.
    bool settled() const { return bitmaps_.all_sharp(); }

private:
    /// What a frame shows, from the bottom up.
    struct Scene {
        struct Entry {
            std::size_t index = 0;
            QSizeF density;
        };

        std::vector<Sprite> sprites;
        QHash<Item::Id, Entry> entries;
    };

    Damage change_scene(const std::vector<Item>& items);
    void repaint(QPainter& painter, QRect area) const;

    std::weak_ptr<const Visit> visit_;
    BitmapCache bitmaps_;
    Scene scene_;
    QSize size_;
};

}  // namespace quorvel::host
