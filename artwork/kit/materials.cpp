#include "artwork/kit/materials.h"

namespace quorvel::artwork {
namespace {

// The rasteriser's work on a line that crosses rows of pixels grows much faster than the line's length: a
// grain across the stage in eight pieces costs a quarter of what it does whole. With flush ends the pieces
// meet without a seam.
void draw_in_pieces(Svg& svg, Point from, Point control, Point to, const Stroke& stroke) {
    constexpr int pieces = 4;
    // The piece of a quadratic curve from a to b has its ends at the blossoms (a, a) and (b, b), and its
    // control point at (a, b).
    const auto blossom = [&](double a, double b) {
        const auto mix = [a, b](double start, double middle, double end) {
            return (1 - a) * (1 - b) * start + (a * (1 - b) + b * (1 - a)) * middle + a * b * end;
        };
        return Point{mix(from.x, control.x, to.x), mix(from.y, control.y, to.y)};
    };
    for (int piece = 0; piece < pieces; ++piece) {
        const double a = 1.0 * piece / pieces;
        const double b = (piece + 1.0) / pieces;
        svg.path('M' + coordinates(blossom(a, a)) + 'Q' + coordinates(blossom(a, b)) + ' ' +
                     coordinates(blossom(b, b)),
                 {}, stroke);
    }
}

}  // namespace

Paint brass(Svg& svg) {
    return svg.vertical({{0, colour::brass_shine},
                         {0.35, colour::brass_light},
                         {0.7, colour::brass},
                         {1, colour::brass_light}});
}

Paint wood(Svg& svg) {
    return svg.vertical({{0, colour::wood_light}, {0.45, colour::wood}, {1, colour::wood_dark}});
}

// SVG Tiny has no blur, so the edge is built of rings that fade outward.
void draw_halo(Svg& svg, Rect box, double corner_radius, Colour colour, double spread, double strength) {
    constexpr int rings = 6;
    const double width = spread / rings;
    for (int ring = 0; ring < rings; ++ring) {
        const double out = width * (ring + 0.5);
        const double fade = 1 - (ring + 0.5) / rings;
        svg.rect(box.grown(out), corner_radius + out, {}, {{colour, strength * fade * fade}, width});
    }
}

void draw_shadow(Svg& svg, Rect box, double corner_radius) {
    draw_halo(svg, box.grown(-2).moved({0, 2}), corner_radius, colour::black, 8, 0.6);
}

void draw_felt(Svg& svg, Colour felt, Point lamp) {
    svg.rect(stage_area, 0,
             svg.radial(lamp, 860,
                        {{0, lighter(felt, 0.05)}, {0.45, darker(felt, 0.22)}, {1, darker(felt, 0.74)}}));

    // A damask of small diamonds, barely darker than the cloth, in squares of eighteen to a path. The
    // rasteriser's work on a path grows much faster than its width, so a row to a path cost three times as
    // much; and each path costs something to read.
    constexpr double pitch = 48;
    constexpr int square = 6;  // rows, and half as many columns
    const auto diamond = [](int row, int column) {
        return 'M' + coordinates({(column + row % 2 * 0.5) * pitch, row * pitch / 2 - 6}) + "l4,6-4,6-4-6z";
    };
    for (int top = 0; top * pitch / 2 <= stage_area.height; top += square) {
        for (int left = 0; left * pitch <= stage_area.width; left += square / 2) {
            std::string diamonds;
            for (int row = top; row < top + square && row * pitch / 2 <= stage_area.height; ++row) {
                for (int column = left; column < left + square / 2 && column * pitch <= stage_area.width;
                     ++column) {
                    diamonds += diamond(row, column);
                }
            }
            svg.path(diamonds, {colour::black, 0.075});
        }
    }
}

void draw_rail(Svg& svg, Rect box) {
    const Paint shade = svg.vertical(
        {{0, colour::black, 0}, {0.2, colour::black, 0.6}, {0.8, colour::black, 0.6}, {1, colour::black, 0}});
    svg.rect({box.x, box.y - 14, box.width, box.height + 28}, 0, shade);
    svg.rect(box, 0, wood(svg));
    for (int grain = 1; grain < 7; ++grain) {
        const double y = box.y + box.height * grain / 7;
        const double sway = grain % 2 == 0 ? 5 : -4;
        const double lean = box.width * (0.1 + 0.04 * grain);
        const Stroke stroke{{colour::wood_dark, 0.28}, 0.8 + grain % 3 * 0.5, /*flush_ends=*/true};
        const Point middle{box.centre().x, y};
        draw_in_pieces(svg, {box.x, y}, {box.x + lean, y + sway}, middle, stroke);
        draw_in_pieces(svg, middle, {box.right() - lean, y - sway}, {box.right(), y}, stroke);
    }
    const Paint edge = brass(svg);
    svg.rect({box.x, box.y - 1.5, box.width, 3}, 0, edge)
        .rect({box.x, box.bottom() - 1.5, box.width, 3}, 0, edge);
}

void draw_well(Svg& svg, Rect box, double corner_radius) {
    svg.rect(box, corner_radius, svg.vertical({{0, colour::black, 0.92}, {1, Colour{0x1D2029}, 0.92}}),
             {brass(svg), 1.6});
}

void draw_panel(Svg& svg, Rect box, Colour felt) {
    constexpr double corner_radius = 18;
    draw_halo(svg, box, corner_radius, colour::black, 14, 0.6);
    svg.rect(box, corner_radius, svg.vertical({{0, darker(felt, 0.45)}, {1, darker(felt, 0.76)}}),
             {brass(svg), 3.5});
    svg.rect(box.grown(-8), corner_radius - 7, {}, {{colour::brass_light, 0.3}, 1});
}

void draw_titled_panel(Svg& svg, Rect box, Colour felt, std::string_view title) {
    draw_panel(svg, box, felt);
    draw_panel_heading(svg, box, title);
}

void draw_panel_heading(Svg& svg, Rect box, std::string_view title) {
    draw_title(svg, title, {box.centre().x, box.y + 44});
    draw_divider(svg, {box.centre().x, box.y + 76}, box.width * 0.7);
}

void draw_captioned_panel(Svg& svg, Rect box, Colour felt, std::string_view caption) {
    draw_panel(svg, box, felt);
    svg.text(caption, {box.centre().x, box.y + 25}, type::caption);
}

Drawing glowing_frame(Rect box, double corner_radius, Colour light) {
    Svg svg(box.grown(15));
    draw_halo(svg, box.grown(2), corner_radius + 2, light, 12, 1);
    return svg.rect(box, corner_radius, {}, {light, 7})
        .rect(box, corner_radius, {}, {colour::white, 2})
        .finish();
}

void draw_title(Svg& svg, std::string_view title, Point at, TextStyle style) {
    svg.text(title, at + Point{0, style.size / 18}, style, {colour::black, 0.65});
    svg.text(title, at, style, mixed(colour::brass_light, colour::brass_shine, 0.3));
}

void draw_divider(Svg& svg, Point centre, double width) {
    const Point half{width / 2, 0};
    const Paint fading =
        svg.linear(centre - half, centre + half,
                   {{0, colour::brass_light, 0}, {0.5, colour::brass_light}, {1, colour::brass_light, 0}});
    svg.rect(Rect::around(centre, width, 1.4), 0, fading);
    svg.path('M' + coordinates(centre) + "m0-5 7,5-7,5-7-5z", brass(svg));
}

}  // namespace quorvel::artwork
