/*
 * Draws coins and adds them as nodes that can be pressed. The colour is looked up by value,
 * draw_coin paints the body, and add_coin sets the figure on it and adds a reel whose second look
 * is the halo. A row is a run of such coins at an even pitch.
 */
#include "artwork/kit/coins.h"

#include <map>

#include "artwork/kit/buttons.h"
#include "artwork/kit/materials.h"

namespace quorvel::artwork {

Colour coin_colour(int value) {
    static const std::map<int, Colour> colours{
        {1, {0x8D99A8}},   {2, {0xE562A0}},    {5, {0xD62C32}},    {10, {0x2468DC}},
        {20, {0x14A7B5}},  {25, {0x1D9C48}},   {50, {0xF07D1A}},   {100, {0x24262E}},
        {500, {0x8238CC}}, {1000, {0xDDAA14}}, {3000, {0x6FA31C}}, {5000, {0x7C4320}},
    };
    // Throws std::out_of_range for a value that is not listed, so a new coin needs its colour here
    // first.
    return colours.at(value);
}

void draw_coin(Svg& svg, double radius, Colour colour, double inlay) {
    constexpr int edge_marks = 8;
    // The soft shadow reaches 2 + 1.5 = 3.5 units below the rim, within the 4 that add_coin leaves
    // around the coin.
    svg.circle({0, 2}, radius + 1.5, {colour::black, 0.22}).circle({0, 1.8}, radius, darker(colour, 0.65));
    svg.circle({}, radius, svg.vertical({{0, lighter(colour, 0.22)}, {1, darker(colour, 0.18)}}));
    for (int mark = 0; mark < edge_marks; ++mark) {
        const double angle = 360.0 * mark / edge_marks;
        // With an inlay of 0.66 a mark runs from 0.83 - 0.05 = 0.78 of the radius to the rim, and
        // is 18 degrees wide.
        svg.wedge(radius * (inlay + 1) / 2 - radius * 0.05, radius, angle - 9, angle + 9, colour::ivory);
    }
    svg.circle({}, radius, {}, {darker(colour, 0.55), 0.9});
    svg.circle({}, radius * inlay, svg.vertical({{0, colour::white}, {1, Colour{0xE6DABA}}}),
               {darker(colour, 0.35), 1});
}

Drawing coin_halo(double radius) {
    const double reach = radius + 12;
    Svg svg(Rect::centred(2 * reach, 2 * reach));
    // There is no light up to half a unit inside the rim, so the coin's face stays untinted. For
    // radius 30 the glow starts at 29.5, is full at 30 and is gone at 42.
    svg.circle({}, reach,
               svg.radial({}, reach,
                          {{0, colour::glow, 0},
                           {(radius - 0.5) / reach, colour::glow, 0},
                           {radius / reach, colour::glow},
                           {1, colour::glow, 0}}));
    return svg.circle({}, radius + 2, {}, {colour::brass_shine, 3}).finish();
}

Clip& add_coin(Node& parent, std::string name, Point centre, int value, double radius) {
    const Rect box = Rect::centred(2 * radius, 2 * radius);
    const std::string figure = std::to_string(value);
    // Longer figures are set smaller to fit the inlay: at radius 30, two digits get 24, three 19.8
    // and four 16.2.
    const double size = radius * (figure.size() <= 2 ? 0.8 : figure.size() == 3 ? 0.66 : 0.54);
    Svg svg(box.grown(4));
    draw_coin(svg, radius, coin_colour(value));
    svg.text(figure, {}, sized(coloured(type::label, colour::ink), size));

    Clip& coin = parent.add<Clip>(std::move(name), Reel{{Look{}, {coin_halo(radius)}}});
    coin.position = centre;
    coin.drawing = svg.finish();
    make_pressable(coin, box, radius);
    return coin;
}

void add_coin_row(Node& parent, const std::string& name_prefix, std::span<const int> values,
                  Point first_centre, double pitch) {
    constexpr double radius = 30;
    for (int i = 0; i < std::ssize(values); ++i) {
        // The value makes the name, so the values of one row must differ.
        add_coin(parent, name_prefix + std::to_string(values[i]), first_centre + Point{i * pitch, 0},
                 values[i], radius);
    }
}

}  // namespace quorvel::artwork
