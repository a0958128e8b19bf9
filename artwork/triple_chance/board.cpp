/*
 * Builds the betting boards of Triple Chance: a grid of doubles, ten stacked grids of triples with
 * tabs, and a row of singles. Idle cells are painted once into the caller's backdrop, and each
 * live cell above them is a clip whose first look is blank. CellDesign and WindowMaker hold the
 * looks, which the clips share through pointers instead of having them redrawn for each cell.
 * Painted and live cells line up because both are worked out from the same rectangles. The
 * backdrop must still be open when this code runs.
 */
#include "artwork/kit/buttons.h"
#include "artwork/kit/fittings.h"
#include "artwork/triple_chance/parts.h"
#include "games/common/tables/triple_chance_board.h"
#include "platform/number_text.h"

namespace quorvel::artwork {
namespace {

constexpr int side = 10;
constexpr double pitch = 42;
constexpr double shortcut_depth = 34;
constexpr Rect double_grid{50, 116, side* pitch, side* pitch};
// A mirror image of the doubles. Their right edge, 470, is taken off the stage's width, so both
// grids keep 50 to the outer edge.
constexpr Rect triple_grid{stage_area.width - double_grid.right(), double_grid.y, double_grid.width,
                           double_grid.height};
constexpr double heading_y = 94;
constexpr double picks_y = 598;
constexpr Rect singles_row{132, 628, side * 64, 58};

/// What the cells of one kind have in common. An idle cell is part of the backdrop, so it costs nothing.
struct CellDesign {
    CellDesign(double width, double height, double label_size)
        : box(Rect::centred(width, height)), label_size(label_size) {
        const Rect face = box.grown(-1.5);
        Svg staked(box);
        staked.rect(face, 6, staked.vertical({{0, colour::wood_light}, {1, colour::wood}}),
                    {colour::glow, 2});
        // A brass strip for the stake, covering the lower half. The cell's origin is its centre,
        // so a top of 1 with a height of bottom - 1 ends exactly on the bottom edge of the face.
        staked.rect({face.x, 1, face.width, face.bottom() - 1}, 6,
                    staked.vertical({{0, colour::brass_shine}, {1, colour::brass_light}}));
        // This canvas is larger than the cell because the white edge is 4 wide and reaches 2 past
        // the face, which is inset by no more than 1.5.
        Svg winning(box.grown(2));
        winning.rect(
            face, 6,
            winning.radial({}, width * 0.7, {{0, Colour{0xFF7A1A}}, {1, darker(colour::alarm, 0.2)}}),
            {colour::white, 4});
        // Look 1 is blank so that the painted cell shows through, look 2 is staked and look 3 is
        // winning. add_cell counts on this order.
        reel = std::make_shared<const Reel>(Reel{{Look{}, {staked.finish()}, {winning.finish()}}});
        over = Svg(box).rect(face, 6, {colour::white, 0.2}).finish();
    }

    Rect box;
    double label_size;
    std::shared_ptr<const Reel> reel;
    Drawing over;
};

void add_cell(Node& parent, std::string name, Point place, const CellDesign& design) {
    Clip& cell = parent.add<Clip>(std::move(name), design.reel);
    cell.position = place;
    cell.hit_area = design.box;
    cell.hand_pointer = true;
    cell.over_drawing = design.over;

    const Rect box = design.box.grown(-3);
    const TextStyle label = sized(coloured(type::label, colour::white), design.label_size);
    cell.add<Text>("no_txt", Rect{box.x, box.y + 1, box.width, box.height / 2}, label);
    // The stake shows on look 2 alone, since its text lies on the brass strip, which the other
    // looks lack.
    cell.show_only_on(cell.add<Text>("value_txt", Rect{box.x, 1, box.width, box.height / 2},
                                     sized(coloured(label, colour::ink), design.label_size - 2)),
                      2, 2);
}

// The cell size is worked out from the area, so the area has to match the live cells placed above
// it: 420 / 10 gives 42, the same as pitch.
void draw_idle_cells(Svg& svg, Rect area, int columns, int rows, Colour colour) {
    const double width = area.width / columns;
    const double height = area.height / rows;
    // The two shades alternate like a chessboard. Row 2, column 3 gives 5 % 2 = 1, the darker one.
    const std::array shades{svg.vertical({{0, colour}, {1, darker(colour, 0.35)}}),
                            svg.vertical({{0, darker(colour, 0.25)}, {1, darker(colour, 0.52)}})};
    // The cells are drawn a little smaller than their share, so this ground shows between them and
    // makes the grid lines.
    svg.rect(area.grown(2), 8, colour::night, {brass(svg), 1.6});
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            svg.rect(Rect{area.x + column * width, area.y + row * height, width, height}.grown(-1.2), 5,
                     shades[(row + column) % 2]);
        }
    }
}

/// A round button with an arrow that points at its row or column: look 1 idle, look 2 used.
std::shared_ptr<const Reel> shortcut_reel(double direction) {
    Reel reel;
    for (const bool used : {false, true}) {
        Svg svg(Rect::centred(32, 32));
        svg.circle({}, 14, used ? brass(svg) : Paint(colour::night, 0.8), {colour::brass_light, 1.6});
        // The tip of the arrow lies at (7, 0), so it points right when not turned. A direction of
        // 180 points it left, and -90 points it up.
        svg.begin_group({}, direction)
            .polygon({{-4, -7}, {7, 0}, {-4, 7}}, used ? colour::ink : colour::brass_light)
            .end_group();
        reel.looks.push_back({svg.finish()});
    }
    return std::make_shared<const Reel>(std::move(reel));
}

/// Builds windows on one grid; the row shortcuts stand on the side of the stage's edge.
class WindowMaker {
public:
    WindowMaker(Rect grid, bool rows_on_left) : grid_(grid), rows_on_left_(rows_on_left) {}

    // Cells and shortcuts sit at stage coordinates, since the window is left at its origin. The
    // windows repeat the same child names, so a name such as point_37 settles on one cell only
    // together with its window.
    Node& add_window(Node& screen, std::string name) const {
        Node& window = screen.add(std::move(name));
        // Half the depth and a gap of 3 keep the shortcuts clear of the grid. For the doubles the
        // centre is 50 - 3 - 17 = 30, so their inner edge is at 47.
        const double rows_x =
            rows_on_left_ ? grid_.x - 3 - shortcut_depth / 2 : grid_.right() + 3 + shortcut_depth / 2;
        for (int i = 0; i < side * side; ++i) {
            // Tens go down and units go across. point_37 is column 7, row 3, which on the doubles
            // grid is 50 + 7.5 * 42 = 365 across and 116 + 3.5 * 42 = 263 down.
            add_cell(window, "point_" + std::to_string(i), place(i % side, i / side), design_);
        }
        for (int i = 0; i < side; ++i) {
            add_shortcut(window, "tripple_row_" + std::to_string(i), row_reel_,
                         Rect::around({rows_x, place(0, i).y}, shortcut_depth, pitch));
            add_shortcut(window, "tripple_column_" + std::to_string(i), column_reel_,
                         Rect::around({place(i, 0).x, grid_.bottom() + 3 + shortcut_depth / 2}, pitch,
                                      shortcut_depth));
        }
        return window;
    }

private:
    Point place(int column, int row) const {
        return {grid_.x + (column + 0.5) * pitch, grid_.y + (row + 0.5) * pitch};
    }

    static void add_shortcut(Node& window, std::string name, const std::shared_ptr<const Reel>& reel,
                             Rect box) {
        Clip& shortcut = window.add<Clip>(std::move(name), reel);
        shortcut.position = box.centre();
        // Larger than the round button drawn inside it. It spans the full pitch along the grid, so
        // there is no dead gap between neighbours.
        shortcut.hit_area = Rect::centred(box.width, box.height);
        shortcut.hand_pointer = true;
    }

    Rect grid_;
    bool rows_on_left_;
    CellDesign design_{pitch, pitch, type::body.size};
    // Has to be declared after rows_on_left_, because members are initialised in the order of
    // their declaration and this one reads it. The arrow points at the grid: right when it stands
    // on the left, left when it stands on the right.
    std::shared_ptr<const Reel> row_reel_ = shortcut_reel(rows_on_left_ ? 0 : 180);
    std::shared_ptr<const Reel> column_reel_ = shortcut_reel(-90);
};

// Each tab stands above a column of the triples but belongs to a whole window, not to that column.
// Tab 4 goes with tripple_window_4, the triples from 400 to 499.
void add_tabs(Node& screen) {
    constexpr Rect box = Rect::centred(pitch - 3, 36);
    auto reel = std::make_shared<Reel>();
    for (const auto& [fill, edge] : {std::pair{darker(triples_colour, 0.7), colour::brass},
                                     {lighter(triples_colour, 0.12), colour::white},
                                     {colour::wood_light, colour::glow}}) {
        reel->looks.push_back(
            {Svg(box.grown(2)).rect(box, 7, fill, {edge, edge == colour::brass ? 1.2 : 2.6}).finish()});
    }
    for (int i = 0; i < side; ++i) {
        Clip& tab = screen.add<Clip>("tripple_select_" + std::to_string(i), reel);
        tab.position = {triple_grid.x + (i + 0.5) * pitch, heading_y - 2};
        make_pressable(tab, box, 7);
        tab.add<Text>("no_txt", box.grown(-3), sized(type::label, type::body.size));
    }
}

// A button's name ends in its count, so the counts under one prefix must all differ. The caption
// goes into the backdrop, while the text on the button is left empty here.
void add_random_picks(Node& screen, Svg& backdrop, const std::string& prefix, std::span<const int> counts,
                      double left) {
    constexpr Rect box = Rect::centred(48, 38);
    backdrop.text("RANDOM", {left + 34, picks_y - 8}, type::caption)
        .text("PICK", {left + 34, picks_y + 8}, type::caption);
    const auto faces =
        std::make_shared<const Reel>(Reel{{{button_face(box.width, box.height, "", tone::slate)},
                                           {button_face(box.width, box.height, "", tone::blue)}}});
    double x = left + 102;
    for (const int count : counts) {
        Clip& button = screen.add<Clip>(prefix + std::to_string(count), faces);
        button.position = {x, picks_y};
        make_pressable(button, box, 11);
        button.add<Text>("txt", box.grown(-5), coloured(type::label, colour::white));
        // Buttons 48 wide at a step of 54 have 6 between them.
        x += 54;
    }
}

std::string pays(const CellKind& kind) {
    return "PAY " + plain_number(kind.winvalue) + " FOR 1";
}

}  // namespace

void add_triple_board(Node& screen, Svg& backdrop) {
    draw_idle_cells(backdrop, double_grid, side, side, doubles_colour);
    draw_title(backdrop, "Doubles", {double_grid.x, heading_y},
               aligned(sized(type::heading, type::figure.size), Align::left));
    // The terms of the triples are printed here as well, because the tabs take up the whole width
    // above their own grid, 10 * 42 = 420.
    backdrop.text(pays(double_cell) + "  ·  TRIPLES " + pays(triple_cell),
                  {double_grid.right(), heading_y + 2}, aligned(type::caption, Align::right));
    // The maker lasts for this statement alone. Its reels are handed on as shared pointers, so
    // they can outlive it.
    WindowMaker(double_grid, /*rows_on_left=*/true).add_window(screen, "double_window");
    add_random_picks(screen, backdrop, "dbleRand_", double_random_picks, double_grid.x - shortcut_depth);

    draw_idle_cells(backdrop, triple_grid, side, side, triples_colour);
    const WindowMaker triples(triple_grid, /*rows_on_left=*/false);
    for (int i = 0; i < side; ++i) {
        // All ten windows are built at once on the same spot, 1000 cells in all, and window 0
        // starts as the visible one. A single maker serves them, so they share one set of reels.
        triples.add_window(screen, "tripple_window_" + std::to_string(i)).visible = i == 0;
    }
    add_tabs(screen);
    add_random_picks(screen, backdrop, "tripleRand_", triple_random_picks, triple_grid.x);

    draw_idle_cells(backdrop, singles_row, side, 1, singles_colour);
    draw_title(backdrop, "Singles", {70, singles_row.y + 18}, sized(type::heading, type::figure.size));
    backdrop.text(pays(single_cell), {70, singles_row.y + 46}, type::caption);
    const CellDesign single(singles_row.width / side, singles_row.height, type::figure.size);
    for (int digit = 0; digit < side; ++digit) {
        // Digit 7 is centred at 132 + 7.5 * 64 = 612. This meets the painted cell because
        // draw_idle_cells divides the same row by the same ten.
        add_cell(screen, "single_" + std::to_string(digit),
                 {singles_row.x + (digit + 0.5) * single.box.width, singles_row.centre().y}, single);
    }
}

}  // namespace quorvel::artwork
