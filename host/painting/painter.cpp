#include "host/painting/painter.h"

#include <algorithm>
#include <utility>

#include <malloc.h>

namespace quorvel::host {

QRegion Painter::look_at(const Stage& stage, QSize size, const TextInput* under_editor) {
    if (visit_.lock().get() != &stage.visit()) {
        const bool left_a_screen = !size_.isEmpty();
        *this = {};
        // The pictures of the screen left were drawn on several threads, each with an arena of its own, and
        // the next screen's are not drawn into the same arenas. Unless the freed pages are handed back, every
        // screen visited adds to the memory that the program holds.
        if (left_a_screen) malloc_trim(0);
        visit_ = stage.visit().weak_from_this();
    }
    const Damage damage = change_scene(display_list(stage, size, under_editor));
    if (std::exchange(size_, size) != size) return QRect({}, size);
    QRegion changed;
    for (const QRect area : damage.rects()) changed += area;
    return changed;
}

// A region comes cut into strips, and each would cost a pass over the whole scene.
void Painter::draw(QPainter& painter, const QRegion& region) const {
    Damage joined;
    for (const QRect strip : region) joined.add(strip);
    for (const QRect area : joined.rects()) repaint(painter, area);
}

QRegion Painter::paint(const Stage& stage, QImage& frame) {
    QRegion changed = look_at(stage, frame.size());
    QPainter painter(&frame);
    draw(painter, changed);
    return changed;
}

// A sprite needs no repaint if it looks as it did and still lies over all the unchanged ones before it.
Damage Painter::change_scene(const std::vector<Item>& items) {
    const Scene old = std::exchange(scene_, {});
    scene_.sprites.reserve(items.size());
    scene_.entries.reserve(std::ssize(items));
    bitmaps_.begin_frame(items);

    Damage damage;
    std::vector<bool> unchanged(old.sprites.size());
    std::size_t last_unchanged = 0;
    for (const Item& item : items) {
        const auto before = old.entries.find(item.id);
        const bool known = before != old.entries.end();
        const bool resizing = known && before->density != item.density;
        scene_.entries.insert(item.id, {scene_.sprites.size(), item.density});
        const Sprite& sprite = scene_.sprites.emplace_back(item, bitmaps_.bitmap_for(item, resizing));
        if (known && before->index >= last_unchanged && sprite.looks_like(old.sprites[before->index])) {
            last_unchanged = before->index;
            unchanged[last_unchanged] = true;
        } else {
            damage.add(sprite.bounds());
        }
    }
    for (std::size_t i = 0; i < old.sprites.size(); ++i) {
        if (!unchanged[i]) damage.add(old.sprites[i].bounds());
    }
    return damage;
}

void Painter::repaint(QPainter& painter, QRect area) const {
    const auto& sprites = scene_.sprites;
    const auto cover = std::find_if(sprites.rbegin(), sprites.rend(),
                                    [area](const Sprite& sprite) { return sprite.hides(area); });
    if (cover == sprites.rend()) {
        painter.setOpacity(1);
        painter.fillRect(area, Qt::black);
    }
    const auto lowest = cover == sprites.rend() ? sprites.begin() : std::prev(cover.base());
    for (auto sprite = lowest; sprite != sprites.end(); ++sprite) sprite->draw(painter, area);
}

}  // namespace quorvel::host
