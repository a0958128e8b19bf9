/*
 * Draws the three-ring wheel of Triple Chance and its showers of coins. add_three_wheels paints
 * what stands still into the caller's backdrop, so it has to run before that backdrop is finished,
 * and then adds rings, hub, pointer and result panels to the screen as named nodes. One index into
 * rings gives a ring's names, colour and radius, and its row in last_posArr. Looks in a reel count
 * from 1.
 */
#include "artwork/kit/coins.h"
#include "artwork/kit/fittings.h"
#include "artwork/triple_chance/parts.h"
#include "games/common/tables/triple_chance_board.h"

namespace quorvel::artwork {
namespace {

constexpr double hub_radius = 54;
constexpr double ring_width = 44;
constexpr double face_radius = hub_radius + 3 * ring_width;
constexpr double rim_radius = face_radius + 16;
constexpr double straight_up = -90;
constexpr TextStyle digit_style = sized(coloured(type::figure, colour::white), type::heading.size);

struct Ring {
    const char* wheel;
    const char* panel;
    const char* digit;
    Colour colour;
};

// From the outside in.
constexpr std::array rings{Ring{"tripple_wheel1", "blue_top", "blue_triple", triples_colour},
                           Ring{"tripple_wheel2", "blue_mid", "blue_double", doubles_colour},
                           Ring{"tripple_wheel3", "blue_bottom", "blue_single", singles_colour}};

// Index 0 is the outermost ring; the radii come to 164, 120 and 76.
constexpr double middle_of_ring(int index) {
    return face_radius - (index + 0.5) * ring_width;
}

// Places digits by the table: a wheel turned by last_posArr[index][digit] degrees has that digit
// at the top. An entry of 36 puts it at -90 - 36 = -126, and a turn of 36 brings it to -90.
Drawing ring_face(int index) {
    const double outer = middle_of_ring(index) + ring_width / 2;
    const double inner = outer - ring_width;
    Svg svg(Rect::centred(2 * outer + 4, 2 * outer + 4));
    for (int digit = 0; digit < 10; ++digit) {
        const double angle = straight_up - last_posArr[index][digit];
        // Shade follows the place on the ring, not the digit, so with entries 36 degrees apart
        // neighbours alternate all the way round.
        const bool dark = std::lround(last_posArr[index][digit] / 36) % 2 == 0;
        const Colour colour = dark ? darker(rings[index].colour, 0.3) : lighter(rings[index].colour, 0.08);
        svg.wedge(inner, outer, angle - 18, angle + 18,
                  svg.radial({}, outer, {{inner / outer, darker(colour, 0.35)}, {1, colour}}),
                  {colour::brass_light, 1.2});
        // Leaning the digit by its own angle makes it stand upright once the wheel has brought it
        // to the top.
        svg.begin_group(on_circle(middle_of_ring(index), angle), angle - straight_up)
            .wheel_digit(digit, {}, digit_style, digit_style.colour)
            .end_group();
    }
    return svg.circle({}, outer, {}, {colour::brass_light, 3}).finish();
}

Drawing hub(Colour colour) {
    Svg svg(Rect::centred(2 * hub_radius + 4, 2 * hub_radius + 4));
    return svg
        .circle({}, hub_radius,
                svg.radial({0, -14}, hub_radius * 1.3, {{0, lighter(colour, 0.7)}, {1, colour}}),
                {colour::brass_shine, 3})
        .finish();
}

void add_hub(Node& screen, Point centre) {
    constexpr int looks = 30;
    Svg rosette(Rect::centred(2 * hub_radius + 4, 2 * hub_radius + 4));
    rosette.circle({}, hub_radius, darker(felt::triple_chance, 0.5), {colour::brass_light, 3});
    for (int ray = 0; ray < 8; ++ray) {
        rosette.begin_group({}, ray * 45.0)
            .polygon({{8, 0}, {26, -8}, {48, 0}, {26, 8}}, ray % 2 == 0 ? colour::brass_light : colour::brass)
            .end_group();
    }
    const Drawing star = rosette.circle({}, 11, colour::brass_shine, {colour::brass_dark, 1}).finish();
    Reel turning;
    for (int look = 1; look <= looks; ++look) {
        // Thirty steps of 12 degrees make a full turn, so going from the last look to the first is
        // one more equal step. Subtracting still_inner_wheel_look leaves the star unturned on that
        // look.
        turning.looks.push_back(
            {.drawing = star, .rotation = -360.0 * (look - still_inner_wheel_look) / looks});
    }
    screen.add<Clip>("inner_rotating_wheel", std::move(turning)).position = centre;

    Reel plates;
    // Look 1 is brass; looks 2 to 4 follow the order of rings, so ring index i goes with look i +
    // 2.
    for (const Colour colour : {colour::brass_light, lighter(triples_colour, 0.4),
                                lighter(doubles_colour, 0.4), lighter(singles_colour, 0.4)}) {
        plates.looks.push_back({hub(colour)});
    }
    Clip& plate = screen.add<Clip>("tripleCenter", std::move(plates));
    plate.position = centre;
    plate.visible = false;
    screen.add<Text>("main_txt", Rect::around(centre, 92, 60), coloured(type::display, colour::ink));
}

// A slot through all three rings, under an arrow.
void add_pointer(Node& screen, Point centre) {
    constexpr int pulse_looks = 20;
    // One unit longer than the rings at both ends: it runs from -187 to -53, the rings from -186
    // to -54.
    constexpr Rect slot{-24, -face_radius - 1, 48, 3 * ring_width + 2};
    Svg svg(slot.grown(28));
    svg.rect(slot, 9, {colour::white, 0.12}, {colour::night, 6}).rect(slot, 9, {}, {colour::brass_shine, 3});
    svg.polygon({{-17, slot.y - 22}, {17, slot.y - 22}, {0, slot.y + 5}}, brass(svg),
                {colour::brass_dark, 2});
    add_picture(screen, svg.finish(), centre);

    const Drawing glow = glowing_frame(slot, 9, colour::glow);
    // Look 1 is empty and the loop returns to look 2, so the glow does not blink out between
    // pulses.
    Reel reel{{Look{}}, 2};
    for (int i = 0; i < pulse_looks; ++i) {
        // Half a sine wave takes alpha from 1 down to 0.4 at i = 10 and back to about 0.91 at i =
        // 19, close to where the loop starts again.
        reel.looks.push_back(
            {.drawing = glow, .alpha = 1 - 0.6 * std::sin(to_radians(180.0 * i / pulse_looks))});
    }
    Clip& highlight = screen.add<Clip>("winGlow90", std::move(reel));
    highlight.position = centre;
    highlight.visible = false;
}

void add_result_panel(Node& screen, int index, Point centre) {
    constexpr Rect box = Rect::centred(44, ring_width - 3);
    Svg svg(box.grown(1));
    Node& panel = screen.add(rings[index].panel);
    panel.position = centre + on_circle(middle_of_ring(index), straight_up);
    panel.drawing =
        svg.rect(box, 7, svg.vertical({{0, colour::white}, {1, Colour{0xA9D4FF}}}), {doubles_colour, 1.5})
            .finish();
    panel.visible = false;
    panel.add<Text>(rings[index].digit, box, coloured(digit_style, darker(doubles_colour, 0.5)));
}

}  // namespace

void add_three_wheels(Node& screen, Svg& backdrop, Point centre) {
    // Order matters here: the dark face covers the middle of the wooden disc and leaves a rim 16
    // wide, and the bulbs then go on top of that rim.
    draw_halo(backdrop, Rect::around(centre, 2 * rim_radius, 2 * rim_radius), rim_radius, colour::black, 12,
              0.7);
    backdrop.circle(centre, rim_radius, wood(backdrop), {brass(backdrop), 3})
        .circle(centre, face_radius, colour::night);
    for (int bulb = 0; bulb < 30; ++bulb) {
        backdrop.circle(centre + on_circle(face_radius + 8.5, bulb * 12.0), 3.6, colour::glow,
                        {colour::brass_dark, 0.8});
    }

    for (int index = 0; index < std::ssize(rings); ++index) {
        Node& wheel = screen.add(rings[index].wheel);
        wheel.position = centre;
        wheel.drawing = ring_face(index);
    }
    add_hub(screen, centre);
    add_pointer(screen, centre);
    for (int index = 0; index < std::ssize(rings); ++index) add_result_panel(screen, index, centre);
}

// Each clip throws a handful of coins in an arc of its own, and ends on an empty look.
void add_coin_showers(Node& screen, Point origin) {
    constexpr int looks = 60;
    // Speeds are in units per whole shower, as t runs from 0 to 1, and negative y goes up. The
    // first throw peaks near t = 760 / 2900 = 0.26 and is back at its starting height near t =
    // 0.52.
    constexpr std::array<Point, 4> throws{{{-560, -760}, {-250, -1000}, {280, -960}, {580, -720}}};
    constexpr double gravity = 2900;
    Svg handful(Rect::centred(190, 190));
    for (int i = 0; i < 7; ++i) {
        handful.begin_group(on_circle(i == 0 ? 0 : 50 + i % 2 * 16, i * 60.0), i * 40.0,
                            {1, i % 3 == 1 ? 0.6 : 1});
        draw_coin(handful, 23, coin_colour(i % 3 == 2 ? 5 : 1000), 0.55);
        handful.end_group();
    }
    const Drawing coins = handful.finish();

    int number = 0;
    for (const Point speed : throws) {
        // The 59 flying looks and the empty one make 60, and loop_to names that last look, so a
        // shower left playing stays empty.
        Reel reel{.looks = {}, .loop_to = looks};
        for (int look = 1; look < looks; ++look) {
            const double t = 1.0 * look / looks;
            // The coins reach full size at t = 0.175 and fade from t = 0.8, which is look 48. Look
            // 59 has an alpha of about 0.08, so the empty look after it hardly shows as a jump.
            reel.looks.push_back({.drawing = coins,
                                  .offset = {speed.x * t, speed.y * t + gravity * t * t / 2},
                                  .rotation = speed.x * t / 2,
                                  .zoom = std::min(1.0, 0.3 + 4 * t),
                                  .alpha = std::min(1.0, 5 * (1 - t))});
        }
        reel.looks.emplace_back();
        Clip& shower = screen.add<Clip>("wincoin" + std::to_string(++number), std::move(reel));
        shower.position = origin;
        shower.visible = false;
    }
}

}  // namespace quorvel::artwork
