/*
 * Draws the roulette wheel as three pictures around the same origin: a bowl that stands still, a
 * face that turns, and the ball. All are drawn in units of a pocket ring of 100 and scaled by
 * begin_wheel, so pictures made for the same pocket_ring fit together. Shapes are painted from the
 * back to the front, and their order matters: the cone, for one, hides the inner part of the
 * pockets' shading.
 */
#include "artwork/roulette/wheel.h"

#include "artwork/kit/materials.h"
#include "artwork/roulette/table.h"

namespace quorvel::artwork {
namespace {

// The wheel is drawn with a pocket ring of 100 and scaled to its size.
constexpr double ring = 100;
// Together with pocket_edge this bounds the floor of the pockets, whose middle, 99.5, is about
// where the ball rests.
constexpr double cone = 86;
constexpr double pocket_edge = 113;
constexpr double face = ring * wheel_face_radius;
constexpr double track = 161;
constexpr double rim = ring * wheel_rim_radius;

// Opens the group that does the scaling, which the caller has to close before finish(). `reach` is
// half the picture's side in units of the ring of 100, and must cover all that is drawn.
Svg begin_wheel(double pocket_ring, double reach) {
    const double scale = pocket_ring / ring;
    Svg svg(Rect::centred(2 * reach * scale, 2 * reach * scale));
    svg.begin_group({}, 0, {scale, scale});
    return svg;
}

Paint slanted_brass(Svg& svg, double radius) {
    return svg.linear({-radius, -radius}, {radius, radius},
                      {{0.1, colour::brass_shine},
                       {0.35, colour::brass},
                       {0.55, colour::brass_light},
                       {0.9, colour::brass_dark}});
}

void draw_pockets(Svg& svg, std::span<const int> pockets, double zero_angle) {
    const double pitch = 360.0 / pockets.size();
    std::string frets;
    for (int place = 0; place < std::ssize(pockets); ++place) {
        // The middle of the pocket, whose wedge runs half a pitch to either side: 37 pockets get
        // 360 / 37, about 9.73 degrees each.
        const double angle = zero_angle + place * pitch;
        svg.wedge(cone, face - 1, angle - pitch / 2, angle + pitch / 2, paint_of(colour_of(pockets[place])));
        svg.begin_group(on_circle((pocket_edge + face) / 2, angle), angle + 90, {0.88, 1.15});
        svg.text(label_of(pockets[place]), {}, sized(coloured(type::label, colour::white), 16)).end_group();
        // Only the far edge of each pocket is added, because the next pocket begins on the same
        // line.
        frets += 'M' + coordinates(on_circle(cone, angle + pitch / 2)) + 'L' +
                 coordinates(on_circle(face - 1, angle + pitch / 2));
    }
    // Where the cone's edge falls in the gradient, 86 / 113 or about 0.76, so the shade is deepest
    // right beside the cone.
    const double sunk = cone / pocket_edge;
    svg.circle(
        {}, pocket_edge,
        svg.radial({}, pocket_edge,
                   {{sunk, colour::black, 0.6}, {0.87, colour::black, 0.15}, {1, colour::black, 0.55}}));
    svg.path(frets, {}, {colour::brass_light, 1.1});
    svg.circle({}, pocket_edge, {}, {colour::brass_light, 1.8})
        .circle({}, face - 1.3, {}, {colour::brass_light, 2.4});
}

void draw_cone_and_turret(Svg& svg) {
    svg.circle(
        {}, cone,
        svg.radial({}, cone,
                   {{0.2, lighter(colour::wood_light, 0.3)}, {0.7, colour::wood_light}, {1, colour::wood}}),
        {colour::brass_light, 2.4});
    // Eight wedges of 22.5 degrees leave gaps of the same breadth between them.
    for (int inlay = 0; inlay < 8; ++inlay) {
        svg.wedge(30, cone - 1.5, inlay * 45.0, inlay * 45.0 + 22.5, {colour::wood_dark, 0.16});
    }
    svg.circle({}, 70, {}, {{colour::brass_light, 0.55}, 0.7}).circle({}, 33, {colour::black, 0.25});
    svg.circle(
        {}, 29,
        svg.radial({}, 29, {{0.3, colour::brass_dark}, {0.75, colour::brass_light}, {1, colour::brass}}),
        {colour::brass_dark, 0.8});

    const Paint spoke =
        svg.vertical({{0, colour::brass_dark}, {0.4, colour::brass_shine}, {1, colour::brass}});
    // Centred on the knob of the first arm; the group turns it along with each of the others.
    const Paint knob = svg.radial(
        {56, 0}, 7, {{0, colour::brass_shine}, {0.6, colour::brass_light}, {1, colour::brass_dark}});
    for (int arm = 0; arm < 4; ++arm) {
        svg.begin_group({}, arm * 90.0).path("M8-5L52-2.2V2.2L8,5Z", spoke, {colour::brass_dark, 0.5});
        svg.circle({56, 0}, 6.5, knob, {colour::brass_dark, 0.5}).end_group();
    }
    // Comes after the arms to cover their inner ends, which start at 8.
    svg.circle(
        {}, 14,
        svg.radial({}, 14, {{0, colour::brass_shine}, {0.6, colour::brass_light}, {1, colour::brass_dark}}));
}

}  // namespace

Drawing wheel_bowl(double pocket_ring) {
    constexpr double shadow = rim + 8;
    // The shadow is shifted down by 5, so the picture has to reach 5 past its radius.
    Svg svg = begin_wheel(pocket_ring, shadow + 5);
    svg.circle({0, 5}, shadow,
               svg.radial({0, 5}, shadow, {{0.9, colour::black, 0.7}, {1, colour::black, 0}}));
    svg.circle(
        {}, rim,
        svg.radial(
            {}, rim,
            {{track / rim, colour::wood}, {0.94, lighter(colour::wood_light, 0.1)}, {1, colour::wood_dark}}));
    svg.circle({}, rim,
               svg.linear({-rim, -rim}, {rim, rim},
                          {{0.12, colour::white, 0.26},
                           {0.4, colour::white, 0},
                           {0.6, colour::black, 0},
                           {0.9, colour::black, 0.35}}),
               {slanted_brass(svg, rim), 1.6});
    svg.circle({}, track,
               svg.radial({}, track,
                          {{face / track, colour::wood_dark}, {0.94, Colour{0xC9935A}}, {1, colour::wood}}),
               {slanted_brass(svg, track), 2.4});

    const Paint stud = brass(svg);
    // The two sets alternate: diamonds on the track at 22.5, 67.5 and so on, round studs at 0, 45
    // and so on, midway between the track and the edge of the rim.
    for (int i = 0; i < 8; ++i) {
        svg.begin_group({}, 22.5 + i * 45)
            .path("M152-7l3.4,7-3.4,7-3.4-7z", stud, {colour::brass_dark, 0.6})
            .end_group();
        svg.circle(on_circle((track + rim) / 2, i * 45.0), 2.4, stud, {colour::wood_dark, 0.6});
    }
    return svg.end_group().finish();
}

Drawing wheel_face(double pocket_ring, std::span<const int> pockets, double zero_angle) {
    Svg svg = begin_wheel(pocket_ring, face + 1);
    draw_pockets(svg, pockets, zero_angle);
    draw_cone_and_turret(svg);
    return svg.end_group().finish();
}

Drawing wheel_ball(double pocket_ring) {
    constexpr double radius = 7;
    Svg svg = begin_wheel(pocket_ring, radius + 2);
    svg.circle({}, radius + 1.5, {colour::black, 0.45});
    // From the highlight at (-2, -2), the far side of the ball is about 9.8 away, which is radius
    // * 1.4.
    svg.circle({}, radius,
               svg.radial({-2, -2}, radius * 1.4,
                          {{0.25, colour::white}, {0.7, colour::ivory}, {1, Colour{0x9A937E}}}));
    return svg.end_group().finish();
}

}  // namespace quorvel::artwork
