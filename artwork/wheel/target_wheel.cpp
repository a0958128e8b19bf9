/*
 * Draws Fun Target's wheel and its surroundings in two stages. draw_target_stand paints rays, rim
 * and bulbs into a backdrop the caller owns; add_target_wheel adds stars, wheel, centre and
 * diamond as separate nodes, so the wheel can turn while the others stand still. Both stages must
 * be given the same centre to line up. Segments are placed from fortune_lastpositionArray and
 * coloured by target_colour.
 */
#include "artwork/wheel/target_wheel.h"

#include "artwork/kit/fittings.h"
#include "games/common/tables/wheel_games.h"

namespace quorvel::artwork {
namespace {

constexpr double face_radius = 190;
constexpr double rim_radius = 222;
constexpr double centre_radius = 70;
constexpr double straight_up = -90;

// Goes round from the top, alternating tip and waist, in 2 * points steps: five points give ten
// corners 36 degrees apart.
Polygon star(double radius, double waist, int points) {
    Polygon outline;
    for (int i = 0; i < 2 * points; ++i) {
        outline.push_back(on_circle(i % 2 == 0 ? radius : waist, straight_up + 180.0 * i / points));
    }
    return outline;
}

Drawing face() {
    constexpr double half_segment = 180.0 / fun_target_numbers;
    Svg svg(Rect::centred(2 * face_radius + 4, 2 * face_radius + 4));
    for (int number = 0; number < fun_target_numbers; ++number) {
        // The minus sign makes a turn by the table's value end at the top: an entry of 72 puts the
        // number at -162, and turning by 72 brings it to -90.
        const double angle = straight_up - fortune_lastpositionArray[number];
        const Colour colour = target_colour(number);
        svg.wedge(0, face_radius, angle - half_segment, angle + half_segment,
                  svg.radial({}, face_radius,
                             {{0.3, darker(colour, 0.55)}, {0.7, colour}, {1, lighter(colour, 0.18)}}),
                  {colour::brass_shine, 3});
        svg.begin_group(on_circle(136, angle), angle - straight_up);
        const TextStyle numeral = sized(type::display, 68);
        svg.wheel_digit(number, {0, 3}, numeral, {colour::black, 0.45})
            .wheel_digit(number, {}, numeral, colour::white)
            .end_group();
        svg.circle(on_circle(face_radius - 9, angle + half_segment), 5.5, colour::brass_shine,
                   {colour::brass_dark, 1.2});
    }
    return svg.finish();
}

Drawing centre_disc(bool joker) {
    Svg svg(Rect::centred(2 * centre_radius + 16, 2 * centre_radius + 16));
    svg.circle({}, centre_radius + 7, {colour::black, 0.35})
        .circle({}, centre_radius, brass(svg), {colour::brass_dark, 1});
    if (joker) {
        svg.circle({}, centre_radius - 7,
                   svg.radial({}, centre_radius,
                              {{0, lighter(felt::fun_target, 0.3)}, {1, darker(felt::fun_target, 0.5)}}));
        svg.begin_group({0, -10})
            .polygon(star(42, 18, 5), brass(svg), {colour::brass_shine, 1.5})
            .end_group();
        return svg.text("JOKER", {0, 39}, type::label).finish();
    }
    // Discs go down from large to small, with radii 63, 50, 37, 24 and 11; in the other order the
    // largest would hide the rest.
    for (int ring = 0; ring < 5; ++ring) {
        svg.circle({}, centre_radius - 7 - ring * 13, ring % 2 == 0 ? colour::pocket_red : colour::ivory);
    }
    return svg
        .circle({}, centre_radius - 7,
                svg.vertical({{0, colour::white, 0.4}, {0.45, colour::white, 0}, {1, colour::black, 0.3}}))
        .finish();
}

// While it plays it flips between its two faces, like a coin that has yet to fall.
void add_inner_circle(Node& screen, Point centre) {
    constexpr int looks = 20;
    const Drawing joker = centre_disc(true);
    const Drawing plain = centre_disc(false);
    Reel reel;
    for (int look = 1; look <= looks; ++look) {
        // The cosine of a full turn in 20 looks, counted from joker_centre: 1 there, 0 five looks
        // on and -1 ten looks on. Its sign picks the face and its size the zoom, so the faces
        // change over while the disc is at its smallest, 0.8.
        const double nearness = std::cos(to_radians(360.0 * (look - fun_target_look::joker_centre) / looks));
        reel.looks.push_back(
            {.drawing = nearness > 0 ? joker : plain, .zoom = 0.8 + 0.2 * std::abs(nearness)});
    }
    // Both faces are at full size on their own look only if the two lie half a turn apart. A
    // change to either constant or to looks that breaks this stops the build.
    static_assert(fun_target_look::plain_centre - fun_target_look::joker_centre == looks / 2);

    Clip& circle = screen.add<Clip>("inner_circle", std::move(reel));
    circle.position = centre;
    // This dark disc shows round the edge while the flipping face is smaller than it.
    circle.drawing = Svg(Rect::centred(140, 140))
                         .circle({}, centre_radius - 2, colour::night, {colour::brass, 3})
                         .finish();
}

void add_diamond(Node& screen, Point tip) {
    constexpr int looks = 24;
    // The origin is near the gem's lower point, which is at y = 5, so tip places the point and not
    // the middle of the gem.
    constexpr Rect box{-34, -58, 68, 66};
    Svg gem(box);
    gem.polygon({{-18, -50}, {18, -50}, {29, -33}, {0, 5}, {-29, -33}},
                gem.vertical({{0, colour::white}, {0.35, Colour{0x9BE6FF}}, {1, Colour{0x2B8FE0}}}),
                {colour::brass_dark, 3});
    gem.polygon({{-10, -33}, {10, -33}, {0, 3}}, {colour::white, 0.55});
    gem.path("M-28-33H28M-18-50L-10-33L0-50L10-33L18-50", {}, {Colour{0x2B8FE0}, 1.2});

    const Drawing glint = Svg(Rect::centred(64, 64)).polygon(star(30, 4, 4), colour::white).finish();
    Reel reel{{Look{}}};
    for (int i = 1; i < looks; ++i) {
        // The glint is tiny at both ends, so it grows out of the empty look 1 and shrinks back
        // towards it. At i = 12 it has full size and a turn of 45 degrees.
        reel.looks.push_back({.drawing = glint,
                              .offset = {16, -44},
                              .rotation = 90.0 * i / looks,
                              .zoom = std::sin(to_radians(180.0 * i / looks))});
    }
    Clip& diamond = screen.add<Clip>("diamond", std::move(reel));
    diamond.position = tip;
    diamond.drawing = gem.finish();
}

// Stars on both sides of the wheel, a third of them bright at a time.
void add_stars(Node& screen, Point centre) {
    constexpr int looks = 30;
    constexpr int frames_per_glitter = 10;
    // looks must be a multiple of frames_per_glitter, or the index i / frames_per_glitter below
    // runs past the last drawing: 35 looks would make 3 sprays but ask for index 3.
    constexpr int sprays = looks / frames_per_glitter;
    std::vector<Drawing> glitter;
    for (int spray = 0; spray < sprays; ++spray) {
        Svg svg(Rect::centred(640, 420));
        for (int i = 0; i < 18; ++i) {
            const int pair = i / 2;
            // The two stars of a pair lie opposite each other through the centre; the nine pairs
            // fan out from -42 to 42 degrees.
            const double angle = (i % 2 == 0 ? 0 : 180) + (pair - 4) * 10.5;
            // Spray 0 brightens pairs 0, 3 and 6, spray 1 pairs 2, 5 and 8, and spray 2 pairs 1, 4
            // and 7, so each pair has its turn.
            const double size = (pair + spray) % sprays == 0 ? 15 : 7;
            svg.begin_group(on_circle(i % 4 < 2 ? 256 : 286, angle))
                .polygon(star(size, size * 0.42, 5), {colour::glow, size / 15})
                .end_group();
        }
        glitter.push_back(svg.finish());
    }
    Reel reel;
    for (int i = 0; i < looks; ++i) reel.looks.push_back({glitter[i / frames_per_glitter]});
    Clip& stars = screen.add<Clip>("star_bg", std::move(reel));
    stars.position = centre;
    stars.play();
}

}  // namespace

Colour target_colour(int number) {
    // number is the index into this table as it stands, so it must be from 0 to fun_target_numbers
    // - 1.
    constexpr std::array<Colour, fun_target_numbers> colours{{{0xD62C32},
                                                              {0x2468DC},
                                                              {0xE88A12},
                                                              {0x1D9C48},
                                                              {0xD6409A},
                                                              {0x14A0B0},
                                                              {0xC99A0A},
                                                              {0x7A42D8},
                                                              {0xE0561E},
                                                              {0x5E9A1A}}};
    return colours[number];
}

void draw_target_stand(Svg& backdrop, Point centre) {
    constexpr double reach = 520;
    constexpr int bulbs = 30;
    backdrop.begin_group(centre);
    // The gradient begins at 0.4 * 520 = 208, which lies under the rim of 222, so the rays are
    // near full strength where they come out. They are 9 degrees wide with gaps of 9.
    const Paint ray = backdrop.radial({}, reach, {{0.4, colour::glow, 0.2}, {1, colour::glow, 0}});
    for (int i = 0; i < 20; ++i) backdrop.wedge(rim_radius, reach, i * 18 - 4.5, i * 18 + 4.5, ray);

    constexpr Rect rim = Rect::centred(2 * rim_radius, 2 * rim_radius);
    draw_halo(backdrop, rim, rim_radius, colour::black, 16, 0.7);
    backdrop.circle({}, rim_radius, wood(backdrop), {brass(backdrop), 5})
        .circle({}, face_radius + 2, colour::night, {brass(backdrop), 5});
    for (int i = 0; i < bulbs; ++i) {
        const Point at = on_circle((face_radius + rim_radius) / 2 + 1, 360.0 * i / bulbs);
        backdrop.circle(at, 10, {colour::glow, 0.25})
            .circle(at, 6, colour::glow, {colour::brass_dark, 1})
            .circle(at, 3, colour::white);
    }
    // Closes the group so that the caller's next drawing is back in its own coordinates.
    backdrop.end_group();
}

void add_target_wheel(Node& screen, Point centre) {
    add_stars(screen, centre);
    Node& wheel = screen.add("fortune_wheel");
    wheel.position = centre;
    wheel.drawing = face();
    add_inner_circle(screen, centre);
    // Puts the gem's point 171 from the centre, 19 inside the edge of the face.
    add_diamond(screen, centre - Point{0, face_radius - 14});
}

}  // namespace quorvel::artwork
