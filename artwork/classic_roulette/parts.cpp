/*
 * Builds the parts of a classic wheel. The bowl is a still picture, while the pocket markers and
 * the ball are children of the face, so they keep their places on it as it turns. The turret jewel
 * is a separate clip, whose reel lays a flash over the gem.
 */
#include "artwork/classic_roulette/parts.h"

#include "artwork/kit/fittings.h"
#include "artwork/roulette/wheel.h"

namespace quorvel::artwork {

void add_classic_wheel(Node& container, const ClassicWheel& wheel) {
    const double pocket_ring = wheel.ball_radius * 0.96;
    add_picture(container, wheel_bowl(pocket_ring));

    Node& face = container.add("wheel");
    face.drawing = wheel_face(pocket_ring, wheel.pockets, wheel.zero_angle);
    for (int place = 0; place < std::ssize(wheel.pockets); ++place) {
        // Pockets divide the circle evenly from the zero angle: with 38 of them, place 19 stands
        // 180 degrees on. The marker is named for the pocket's value, not for its place.
        const double angle = wheel.zero_angle + 360.0 * place / wheel.pockets.size();
        face.add("mark" + std::to_string(wheel.pockets[place])).position = on_circle(pocket_ring, angle);
    }
    Node& ball = face.add("ball");
    ball.drawing = wheel_ball(pocket_ring);
    ball.visible = false;
}

Clip& add_turret_jewel(Node& parent, std::string name, double radius) {
    constexpr int flash_looks = 12;
    const double reach = radius * 2.2;
    Svg star(Rect::centred(2 * reach, 2 * reach));
    Polygon rays;
    // Even points reach out and odd ones stay near the middle, which gives a star of four rays.
    for (int i = 0; i < 8; ++i) rays.push_back(on_circle(i % 2 == 0 ? reach : radius * 0.3, i * 45.0));
    const Drawing flash = star.polygon(rays, {colour::white, 0.9}).finish();

    Reel reel{{Look{}}};
    // Look 1 stays empty for the jewel at rest. The star then follows a half sine, from zoom 0.26
    // at i = 1 to 1 at i = 6 and back to 0.26 at i = 11, turning 7.5 degrees a look.
    for (int i = 1; i < flash_looks; ++i) {
        reel.looks.push_back({.drawing = flash,
                              .rotation = 90.0 * i / flash_looks,
                              .zoom = std::sin(to_radians(180.0 * i / flash_looks))});
    }
    Clip& jewel = parent.add<Clip>(std::move(name), std::move(reel));
    Svg gem(Rect::centred(2 * radius + 4, 2 * radius + 4));
    gem.circle({}, radius,
               gem.radial({-radius / 3, -radius / 3}, radius * 1.4,
                          {{0, colour::white}, {0.35, colour::alarm}, {1, darker(colour::pocket_red, 0.5)}}),
               {colour::brass_shine, 1});
    jewel.drawing = gem.finish();
    return jewel;
}

}  // namespace quorvel::artwork
