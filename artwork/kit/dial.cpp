/*
 * Draws a countdown dial in two parts, a still face and a comet-shaped hand that runs round the
 * face's track, with its angle and colour taken from the seconds left.
 */
#include "artwork/kit/dial.h"

#include "artwork/kit/materials.h"

namespace quorvel::artwork {
namespace {

constexpr double track = dial_radius - 14;

Drawing comet(Colour colour) {
    constexpr int tail = 12;
    Svg svg(Rect::centred(2 * track + 14, 2 * track + 14));
    for (int i = 0; i < tail; ++i) {
        // Twelve wedges of 9 degrees form a tail of 108, fading from full strength at the head to
        // a twelfth.
        svg.wedge(track - 3.5, track + 3.5, -90 + i * 9.0, -81 + i * 9.0, {colour, 1 - 1.0 * i / tail});
    }
    return svg.circle({0, -track}, 6, colour::white, {colour, 1.5}).finish();
}

}  // namespace

Drawing dial_face() {
    constexpr Rect box = Rect::centred(2 * dial_radius, 2 * dial_radius);
    Svg svg(box.grown(10));
    draw_shadow(svg, box, dial_radius);
    svg.circle({}, dial_radius, brass(svg)).circle({}, dial_radius - 5, colour::night);
    draw_well(svg, box.grown(-5), dial_radius - 5);
    for (int mark = 0; mark < 12; ++mark) svg.circle(on_circle(track, mark * 30.0), 1.8, colour::brass);
    return svg.finish();
}

Look dial_hand(int remaining, int span) {
    constexpr int closed_from = 10;
    // Both comets are drawn on the first call and reused by later ones.
    static const Drawing open = comet(colour::glow);
    static const Drawing closed = comet(colour::alarm);
    // With 15 of 60 seconds left the hand stands at 90 degrees, and with 60 at 360, which is
    // twelve o'clock. At exactly 10 it is already red.
    return {.drawing = remaining > closed_from ? open : closed, .rotation = 360.0 * remaining / span};
}

}  // namespace quorvel::artwork
