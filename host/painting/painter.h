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
    /// Stretches the stage over `frame`, best of Format_RGB32, and returns what it repainted. A frame other
    /// than the one it painted last is repainted whole. The text of `under_editor` is left out.
    QRegion paint(const Stage& stage, QImage& frame, const TextInput* under_editor = nullptr);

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
    qint64 painted_frame_ = 0;
};

}  // namespace quorvel::host
