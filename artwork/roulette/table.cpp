/*
 * Draws a roulette table as one picture and lays a pressable clip over it for each bet position.
 * add_bet_table builds a single Grid and uses it both for the cloth and for the clips, so that the
 * painted cells and the areas that react to a press follow the same geometry. Coins and the result
 * marker are made apart from the table and left for the caller to place. Only the coins' pictures
 * outlive a call, in a cache by scale.
 */
#include "artwork/roulette/table.h"

#include <algorithm>
#include <array>
#include <map>

#include "artwork/kit/coins.h"
#include "artwork/kit/fittings.h"

namespace quorvel::artwork {
namespace {

constexpr int streets = 12;
constexpr double finger = 27;  // the breadth that a bet on a line takes from the cells beside it
const Stroke cloth_line{colour::brass_light, 1.6};

Polygon corners_of(Rect r) {
    return {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
}

/// Where a position's coin goes, and the outline around that place in which a press reaches it.
struct Spot {
    Point place;
    Polygon outline;
};

// The outline is centred on the origin: its points count from the place, not from the table.
Spot spot_of(Rect area) {
    return {area.centre(), corners_of(Rect::centred(area.width, area.height))};
}

/// The geometry of a table: the zeros on the left, 1 at the bottom of the first street, the columns' bets
/// last.
class Grid {
public:
    // The column bets take a thirteenth street's width, hence streets + 1: a box 700 wide with
    // zeros 50 wide gives 650 / 13 = 50 a street. Both outside rows come off the height before the
    // rest is split into three.
    Grid(const BetTable& table, const TableLayout& layout)
        : layout_(layout),
          width_((layout.box.width - layout.zero_width) / (streets + 1)),
          height_((layout.box.height - 2 * layout.outside_height) / 3),
          // Five bets share the edge between the 2 and the zeros, so the 2 pushes a point between them.
          nose_(table.number_count() > double_zero ? layout.zero_width * 0.42 : 0) {}

    // Bets with a field of their own get it from the cell arithmetic, bets that touch a zero go by
    // name, and the rest lie midway between their lowest and highest numbers. The numbers must not
    // be empty, since minmax needs at least one.
    Spot spot(const BetPosition& position) const {
        const auto [lowest, highest] = std::ranges::minmax(position.numbers);
        switch (position.kind) {
            case BetKind::straight:
                return colour_of(lowest) == PocketColour::green ? zero(lowest) : number(lowest);
            // The lowest numbers 1, 2 and 3 become 37, 38 and 39, which cell() puts in the street
            // after the twelfth.
            case BetKind::column: return spot_of(cell(lowest + 3 * streets));
            // Integer division turns the lowest numbers 1, 13 and 25 into streets 0, 4 and 8.
            case BetKind::dozen: return spot_of(outside(0, lowest / 3, 4));
            case BetKind::even_chance: return spot_of(outside(1, 2 * even_chance_place(position.name), 2));
            default: break;
        }
        if (lowest == 0 || highest == double_zero) {
            return spot_of(Rect::around(zero_bet_place(position.name), finger + 4, finger + 4));
        }

        const Point first = cell(lowest).centre();
        const Point last = cell(highest).centre();
        const Point middle{(first.x + last.x) / 2, (first.y + last.y) / 2};
        const bool on_edge = position.kind == BetKind::street || position.kind == BetKind::line;
        const bool in_one_street = first.x == last.x;
        // Streets and lines move down to the lower edge of the 1's row. The area is narrow only
        // across the line it lies on: a split of 1 and 2 is width_ - 27 wide and 27 high, a split
        // of 1 and 4 is 27 wide and height_ - 27 high, and a corner is 27 square.
        return spot_of(Rect::around(on_edge ? Point{middle.x, at(0, 3).y} : middle,
                                    in_one_street ? width_ - finger : finger,
                                    first.y == last.y ? height_ - finger : finger));
    }

private:
    Point at(double column, double row) const {
        return {layout_.box.x + layout_.zero_width + column * width_, layout_.box.y + row * height_};
    }

    // The 5 gives street 4 / 3 = 1 and row 2 - 4 % 3 = 1, the middle row. Rows count downwards, so
    // the 1 lies in row 2.
    Rect cell(int number) const {
        const int street = (number - 1) / 3;
        const Point corner = at(street, 2 - (number - 1) % 3);
        return {corner.x, corner.y, width_, height_};
    }

    Rect outside(int row, int first_street, int street_count) const {
        const Point corner = at(first_street, 3);
        return {corner.x, corner.y + row * layout_.outside_height, street_count * width_,
                layout_.outside_height};
    }

    // Counts pairs of streets from the left: red is 2 and so starts at street 4. The names must
    // match the bet table's, as an unlisted one gives 6, the pair beyond the last street.
    static int even_chance_place(std::string_view name) {
        constexpr std::array<std::string_view, 6> order{"first_1to18", "even", "red",
                                                        "black",       "odd",  "first_19to36"};
        return static_cast<int>(std::ranges::find(order, name) - order.begin());
    }

    Spot number(int n) const {
        Spot spot = spot_of(cell(n));
        // corners_of ends at the lower left, so a point appended here falls within the left edge
        // and turns it into a tip.
        if (n == 2 && nose_ > 0) spot.outline.push_back({-width_ / 2 - nose_, 0});
        return spot;
    }

    // A lone zero spans all three rows. Two zeros share them, 0 below and the other above,
    // mirrored by `side`; their inner points follow the tip and the corners of the 2, so that the
    // shapes meet without a gap.
    Spot zero(int n) const {
        const double left = -layout_.zero_width;
        const double bevel = layout_.zero_width * 0.3;
        const double h = height_;
        if (nose_ == 0) {
            const double half = layout_.zero_width / 2;
            return {at(0, 1.5) + Point{-half, 0},
                    {{half, -1.5 * h},
                     {half, 1.5 * h},
                     {bevel - half, 1.5 * h},
                     {-half, h},
                     {-half, -h},
                     {bevel - half, -1.5 * h}}};
        }
        const double side = n == 0 ? 1 : -1;
        const Point place{left * 0.56, side * h * 0.82};
        Polygon outline{{left, 0},
                        {-nose_, 0},
                        {0, side * h / 2},
                        {0, side * h * 1.5},
                        {left + bevel, side * h * 1.5},
                        {left, side * h}};
        // The points were set from the middle of the zeros' right edge, but a Spot needs them
        // relative to its place.
        for (Point& point : outline) point = point - place;
        return {at(0, 1.5) + place, outline};
    }

    // With a nose, the splits of the 2 with a zero sit at the middle of its slanted edges, nose_ /
    // 2 across and a quarter of a row from the tip, and trio_2 sits on the tip itself. An unlisted
    // name lands beside the 3.
    Point zero_bet_place(std::string_view name) const {
        const Point tip = at(0, 1.5) - Point{nose_, 0};
        if (name == "split_0_1") return at(0, 2.5);
        if (name == "trio_1") return at(0, 2);
        if (name == "split_0_2") return nose_ > 0 ? tip + Point{nose_ / 2, height_ / 4} : tip;
        if (name == "trio_2") return nose_ > 0 ? tip : at(0, 1);
        if (name == "split_2_37") return tip + Point{nose_ / 2, -height_ / 4};
        if (name == "trio_3") return at(0, 1);
        if (name == "split_0_37") return tip - Point{(layout_.zero_width - nose_) * 0.6, 0};
        return at(0, 0.5);
    }

    TableLayout layout_;
    double width_;
    double height_;
    double nose_;
};

// The comparison relies on BetKind declaring the kinds with a field of their own from column
// onwards.
bool has_cell(BetKind kind) {
    return kind == BetKind::straight || kind >= BetKind::column;
}

std::string caption_of(const BetPosition& position) {
    const int first = position.numbers.front();
    if (position.kind == BetKind::straight) return label_of(first);
    if (position.kind == BetKind::column) return "2 to 1";
    if (position.kind == BetKind::dozen) return first == 1 ? "1st 12" : first == 13 ? "2nd 12" : "3rd 12";
    if (position.name == "odd") return "ODD";
    if (position.name == "even") return "EVEN";
    return first == 1 ? "1 to 18" : "19 to 36";
}

void draw_cell(Svg& svg, const BetPosition& position, const Spot& spot, const Paint& fill) {
    svg.begin_group(spot.place).polygon(spot.outline, fill, cloth_line);
    if (position.name == "red" || position.name == "black") {
        const Colour colour = paint_of(colour_of(position.numbers.front()));
        svg.polygon({{-42, 0}, {0, -18}, {42, 0}, {0, 18}}, colour, {colour::ivory, 1.4});
    } else {
        const double size = position.kind == BetKind::straight ? type::heading.size
                            : position.kind == BetKind::column ? type::label.size
                                                               : type::figure.size;
        svg.text(caption_of(position), {}, sized(coloured(type::heading, colour::ivory), size));
    }
    svg.end_group();
}

Drawing cloth(const BetTable& table, const TableLayout& layout, const Grid& grid) {
    Svg svg(layout.box.grown(12));
    const Rect frame = layout.box.grown(5);
    draw_halo(svg, frame, 10, colour::black, 7, 0.5);
    svg.rect(frame, 10, darker(layout.felt, 0.55), {brass(svg), 2.5});

    const auto shaded = [&](Colour colour) {
        return svg.vertical({{0, lighter(colour, 0.08)}, {1, darker(colour, 0.22)}});
    };
    // Indexed by the value of PocketColour, so the order here has to match that enumeration.
    const std::array pockets{shaded(colour::pocket_green), shaded(colour::pocket_red),
                             shaded(lighter(colour::pocket_black, 0.04))};
    const Paint outside = shaded(darker(layout.felt, 0.15));
    for (const BetPosition& position : table.positions()) {
        if (!has_cell(position.kind)) continue;
        const bool number = position.kind == BetKind::straight;
        draw_cell(svg, position, grid.spot(position),
                  number ? pockets[static_cast<int>(colour_of(position.numbers.front()))] : outside);
    }
    return svg.finish();
}

Drawing lit_look(BetKind kind, const Polygon& outline) {
    if (has_cell(kind)) {
        return Svg(bounds_of(outline).grown(2))
            .polygon(outline, {colour::white, 0.24}, {colour::glow, 4})
            .finish();
    }
    return Svg(Rect::centred(30, 30)).circle({}, 12, {colour::white, 0.75}, {colour::glow, 4}).finish();
}

Reel band_looks(double radius) {
    Reel reel;
    for (const int band : stake_bands) {
        Svg svg(Rect::centred(2 * radius, 2 * radius).grown(4));
        draw_coin(svg, radius, coin_colour(band), 0.74);
        svg.circle({}, radius, {},
                   {colour::ivory, radius / 16});  // sets it off from a cell of its own colour
        reel.looks.push_back({svg.finish()});
    }
    return reel;
}

void add_position(Node& parent, const BetPosition& position, Spot spot, double flattening) {
    // The clip's scale.y multiplies this back: at 0.8, a y of 40 is stored as 50 and shows as 40.
    // The flattening thus leaves the press area and the lit look unchanged.
    for (Point& point : spot.outline) point.y /= flattening;
    Clip& clip = parent.add<Clip>(position.name, Reel{{Look{}, {lit_look(position.kind, spot.outline)}}});
    clip.position = spot.place;
    clip.scale.y = flattening;
    clip.hit_area = std::move(spot.outline);
}

}  // namespace

Colour paint_of(PocketColour pocket) {
    if (pocket == PocketColour::green) return colour::pocket_green;
    return pocket == PocketColour::red ? colour::pocket_red : colour::pocket_black;
}

void add_bet_table(Node& parent, const BetTable& table, const TableLayout& layout) {
    const Grid grid(table, layout);
    add_picture(parent, cloth(table, layout, grid));

    // The bets on the lines lie over the cells, for the pointer and for the coins.
    for (const bool cells : {true, false}) {
        for (const BetPosition& position : table.positions()) {
            if (has_cell(position.kind) == cells) {
                add_position(parent, position, grid.spot(position), layout.coin_flattening);
            }
        }
    }
}

std::shared_ptr<Node> make_table_coin(double scale) {
    // Made larger by what the scale takes away: at 0.5 the radius is 40 and shows as 20.
    const double radius = 20 / scale;
    // A rebet makes a whole table of coins at once, so their pictures are written only the first time.
    static std::map<double, std::shared_ptr<Reel>> reels;
    // Coins of one scale share this reel, so a change to it would show on all of them.
    auto& reel = reels[scale];
    if (!reel) reel = std::make_shared<Reel>(band_looks(radius));
    auto coin = std::make_shared<Clip>("", reel);
    // As wide as the inlay, which shows the four digits of the largest stake at a legible size.
    coin->add<Text>("txt", Rect::centred(radius * 1.5, radius),
                    sized(coloured(type::label, colour::ink), type::body.size / scale));
    return coin;
}

Node& add_result_marker(Node& parent, std::string name, double width, double height) {
    const Rect box = Rect::centred(width, height);
    Svg svg(box.grown(16));
    draw_halo(svg, box, 6, colour::glow, 12, 1);
    svg.rect(box, 6, {}, {colour::brass_shine, 4});
    // The crown rises 14 above the frame, inside the 16 that the picture adds around it.
    svg.begin_group({0, box.y})
        .path("M-13,5L-16-11L-7-4L0-14L7-4L16-11L13,5Z", brass(svg), {colour::brass_dark, 1.2})
        .end_group();

    Node& marker = parent.add(std::move(name));
    marker.drawing = svg.finish();
    marker.visible = false;
    return marker;
}

}  // namespace quorvel::artwork
