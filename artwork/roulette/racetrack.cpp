/*
 * Lays out a hidden racetrack of bets: a ring of number cells around four inner sections. A
 * position on the track is a distance in cells plus a radius, which `Track` turns into a point;
 * outlines are traced from such points. Each outline is used twice, first for the visible face in
 * the panel's single drawing, then as the hit area of a clip that is blank until lit.
 */
#include "artwork/roulette/racetrack.h"

#include "artwork/kit/buttons.h"
#include "artwork/kit/materials.h"
#include "artwork/roulette/table.h"

namespace quorvel::artwork {
namespace {

// Distances along the track are counted in cells, clockwise from the left end of the top straight.
constexpr int straight = 15;
constexpr int right_bend = 3;
constexpr int left_bend = 4;
constexpr int bottom_start = straight + right_bend;
constexpr int bottom_end = bottom_start + straight;
constexpr int lap = bottom_end + left_bend;
// Cell 0 shows place 20 of the wheel, and cell 17, the last of the right bend, shows place (20 +
// 17) % 37 = 0.
constexpr int first_wheel_place = 20;  // puts the zero in the right bend, opposite the tier
static_assert(lap == single_zero_wheel.size());

struct Section {
    const char* name;
    const char* caption;
    double from, to;            // along the inner edge of the top straight
    double back_from, back_to;  // and of the bottom one
    double caption_at;
};

// Each section's bottom stretch must end where that of the section before it begins, at 28, 25 and
// 20, or gaps and overlaps appear. The sections border 12, 8, 10 and 7 cells, which makes the full
// lap of 37.
constexpr Section sections[] = {
    {"nb_tier", "TIER", 0, 3, bottom_end - 5, lap, 1.6},
    {"nb_orphelins", "ORPHELINS", 3, 8, bottom_end - 8, bottom_end - 5, 6},
    {"nb_voisins", "VOISINS", 8, 13, bottom_end - 13, bottom_end - 8, 10.5},
    {"nb_zerospiel", "ZERO", 13, bottom_start, bottom_start, bottom_end - 13, 14.4},
};

struct Track {
    Rect box;
    double outer = box.height / 2;
    double inner = outer * 0.44;

    // Takes cells from 0 to `lap` without wrapping. A cell turns 60 degrees in the right bend and
    // 45 in the left; cell 16.5 is at angle 0, the far right. Along the bottom, x falls as cells
    // grow. Radius 0 gives the centre line, where the section captions stand.
    Point at(double cells, double radius) const {
        const Point left{box.x + outer, box.centre().y};
        const Point right{box.right() - outer, left.y};
        const double cell = (right.x - left.x) / straight;
        if (cells <= straight) return left + Point{cells * cell, -radius};
        if (cells <= bottom_start) {
            return right + on_circle(radius, -90 + 180 * (cells - straight) / right_bend);
        }
        if (cells <= bottom_end) return right + Point{(bottom_start - cells) * cell, radius};
        return left + on_circle(radius, 90 + 180 * (cells - bottom_end) / left_bend);
    }

    /// Adds a stretch of one of the track's edges to an outline.
    void trace(Polygon& outline, double from, double to, double radius) const {
        // Eight steps to a cell make the bends look round, and both ends are included. When `from`
        // is greater than `to` the points run backwards.
        const int steps = std::max(1, static_cast<int>(std::abs(to - from) * 8));
        for (int step = 0; step <= steps; ++step) {
            outline.push_back(at(std::lerp(from, to, 1.0 * step / steps), radius));
        }
    }
};

void add_bet(Node& panel, std::string name, Polygon outline) {
    // Two units of margin hold the outer half of the 4-unit stroke. This must come before the
    // outline is moved into the hit area.
    const Drawing lit =
        Svg(bounds_of(outline).grown(2)).polygon(outline, {colour::white, 0.24}, {colour::glow, 4}).finish();
    Clip& bet = panel.add<Clip>(std::move(name), Reel{{Look{}, {lit}}});
    bet.pressed_drawing = lit;
    bet.hit_area = std::move(outline);
    bet.hand_pointer = true;
}

}  // namespace

void add_neighbour_panel(Node& screen, Rect box, Colour felt) {
    Node& panel = screen.add("NB");
    panel.visible = false;
    panel.hit_area = box;

    const Track track{box.grown(-12)};
    const Stroke line{colour::brass_light, 1.5};
    Svg svg(box.grown(16));
    draw_panel(svg, box, felt);
    for (int cell = 0; cell < lap; ++cell) {
        const int number = single_zero_wheel[(first_wheel_place + cell) % lap];
        Polygon outline;
        track.trace(outline, cell, cell + 1, track.outer);
        // The inner edge is traced backwards, so that the outline goes round the cell instead of
        // crossing itself.
        track.trace(outline, cell + 1, cell, track.inner);
        svg.polygon(outline, paint_of(colour_of(number)), line);
        svg.text(label_of(number), track.at(cell + 0.5, (track.outer + track.inner) / 2), type::label);
        // The name carries the number on the wheel, not the cell: cell 17 becomes nb0.
        add_bet(panel, "nb" + std::to_string(number), std::move(outline));
    }
    for (const Section& section : sections) {
        Polygon outline;
        track.trace(outline, section.from, section.to, track.inner);
        track.trace(outline, section.back_from, section.back_to, track.inner);
        svg.polygon(outline, darker(felt, 0.15), line)
            .text(section.caption, track.at(section.caption_at, 0), type::label);
        add_bet(panel, section.name, std::move(outline));
    }
    // Taken only after both loops, since `finish` returns what has been drawn so far.
    panel.drawing = svg.finish();
    // On the left, well away from the cross that leaves the game.
    add_close_button(panel, "Btn_Close", {box.x + 12, box.y + 12});
}

}  // namespace quorvel::artwork
