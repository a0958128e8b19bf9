/*
 * Flattens the stage's tree of nodes into the list of pictures that a frame shows. add_branch goes
 * down the tree with a Placement, which gathers transform, alpha and clip on the way, and enters a
 * node's own pictures before its children, so later items lie over earlier ones. Every picture
 * passes through add, which leaves out those that are transparent or outside the clip. The items
 * point into the stage and do not copy its drawings or texts.
 */
#include "host/painting/display_list.h"

#include <algorithm>
#include <cmath>

#include "host/painting/lettering.h"
#include "platform/clip.h"

namespace quorvel::host {
namespace {

/// What an object hands down to its pictures and its children.
struct Placement {
    Transform to_pixels;
    double alpha = 1;
    QRect clip;
};

bool is_upright(const Transform& t) {
    constexpr double rounding_error = 1e-9;
    // A half turn or a mirroring makes a or d negative. The tolerance is for a turn that was
    // undone and left a trace in b or c.
    return t.a > 0 && t.d > 0 && std::abs(t.b) < rounding_error && std::abs(t.c) < rounding_error;
}

// A turned picture gets the map's greatest stretch in both directions. That is the same at every angle, also
// inside a squashed parent, so a whole spin needs one bitmap.
QSizeF density_of(const Transform& t) {
    if (is_upright(t)) return {t.a, t.d};
    // The larger singular value of the map. A quarter turn at scale 2 has a = d = 0, b = 2 and c =
    // -2, which gives (4 + 0) / 2 = 2.
    const double stretch = (std::hypot(t.a + t.d, t.b - t.c) + std::hypot(t.a - t.d, t.b + t.c)) / 2;
    return {stretch, stretch};
}

class Flattener {
public:
    Flattener(const Stage& stage, const Text* left_out)
        : hovered_(stage.hovered()), pressed_(stage.pressed()), left_out_(left_out) {}

    std::vector<Item> items;

    void add_branch(const Node& node, const Placement& parent) {
        if (!node.visible || node.alpha <= 0) return;
        Placement placement{parent.to_pixels * node.to_parent(), parent.alpha * node.alpha, parent.clip};
        add_pictures(node, placement);
        // Narrowed only after the node's own pictures are in, so the window cuts the children
        // alone. A turned window clips to its upright bounding rectangle.
        if (node.window) placement.clip &= to_qt(placement.to_pixels).mapRect(to_qt(*node.window)).toRect();
        for (const auto& child : node.children()) add_branch(*child, placement);
    }

private:
    void add_pictures(const Node& node, const Placement& placement) {
        add_drawing({&node, Layer::drawing}, node.drawing, placement);
        if (const auto* clip = dynamic_cast<const Clip*>(&node)) add_look(*clip, placement);
        // At most one of the two is added: they share the id of Layer::pointer, and ids key the
        // entries of Painter's scene.
        if (&node == pressed_ && node.pressed_drawing) {
            add_drawing({&node, Layer::pointer}, node.pressed_drawing, placement);
        } else if (&node == hovered_) {
            add_drawing({&node, Layer::pointer}, node.over_drawing, placement);
        }
        if (const auto* text = dynamic_cast<const Text*>(&node)) add_text(*text, placement);
    }

    // The placement is a copy, so the look's offset, turn and alpha do not reach the text or the
    // children. The zoom goes separately, so that it changes to_pixels but not the density.
    void add_look(const Clip& clip, Placement placement) {
        const Look& look = clip.current_look();
        placement.to_pixels = placement.to_pixels * Transform::placing(look.offset, {}, look.rotation);
        placement.alpha *= look.alpha;
        add_drawing({&clip, Layer::look}, look.drawing, placement, look.zoom);
    }

    void add_drawing(Item::Id id, const Drawing& drawing, const Placement& placement, double zoom = 1) {
        if (!drawing) return;
        // Points into items, so it holds only until the next add.
        if (Item* item = add(id, drawing.box(), placement, zoom)) {
            item->drawing = &drawing;
            item->fingerprint = drawing.fingerprint();
        }
    }

    void add_text(const Text& text, const Placement& placement) {
        if (text.text.empty() || &text == left_out_) return;
        if (Item* item = add({&text, Layer::text}, text.box, placement, 1)) {
            item->text = &text;
            item->fingerprint = fingerprint_of(text);
        }
    }

    /// Null for a picture of which nothing would show.
    Item* add(Item::Id id, Rect box, const Placement& placement, double zoom) {
        const QTransform to_pixels = to_qt(placement.to_pixels).scale(zoom, zoom);
        // Alpha is tested again because a look can bring its own zero. An empty box or clip
        // intersects nothing.
        if (placement.alpha <= 0 || !to_pixels.mapRect(to_qt(box)).intersects(placement.clip)) return nullptr;
        return &items.emplace_back(Item{.id = id,
                                        .box = to_qt(box),
                                        .to_pixels = to_pixels,
                                        .density = density_of(placement.to_pixels),
                                        .upright = zoom == 1 && is_upright(placement.to_pixels),
                                        .alpha = std::min(placement.alpha, 1.0),
                                        .clip = placement.clip});
    }

    const Node* hovered_;
    const Node* pressed_;
    const Text* left_out_;
};

}  // namespace

Transform stage_to_pixels(QSize frame) {
    return Transform::placing({}, {frame.width() / stage_area.width, frame.height() / stage_area.height}, 0);
}

QRectF to_qt(Rect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

QTransform to_qt(const Transform& transform) {
    return {transform.a, transform.b, transform.c, transform.d, transform.offset.x, transform.offset.y};
}

std::vector<Item> display_list(const Stage& stage, QSize frame, const Text* left_out) {
    Flattener flattener(stage, left_out);
    flattener.add_branch(stage.visit().screen(), {stage_to_pixels(frame), 1, QRect({}, frame)});
    return std::move(flattener.items);
}

}  // namespace quorvel::host
