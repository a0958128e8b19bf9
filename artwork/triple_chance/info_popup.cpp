/*
 * Builds the popup with the play slip, the game history and the rules, which share one page area
 * below a row of three tabs. The slip is left visible while the history grid and the rules pane
 * start hidden, so switching pages is a matter of changing which of them is visible. Fields are
 * added empty under names made from a section, a column and a row, for other code to fill. Payouts
 * and limits in the rules are read from the same cell tables that the board uses.
 */
#include "artwork/kit/buttons.h"
#include "artwork/kit/fittings.h"
#include "artwork/triple_chance/parts.h"
#include "games/common/tables/triple_chance_board.h"
#include "platform/data_grid.h"
#include "platform/number_text.h"

namespace quorvel::artwork {
namespace {

constexpr Rect panel = Rect::around(stage_area.centre(), 1000, 660);
// Leaves 660 - 166 - 420 = 74 of the panel free below the page, where the totals are placed.
constexpr Rect page{panel.x + 40, panel.y + 166, panel.width - 80, 420};
constexpr double slip_row_height = 36;

// Field names join the section, the column and the row, so the play of the third single is
// single_play2. The columns table supplies both these names and the captions, which keeps the two
// in the same order.
void add_slip_section(Node& slip, const std::string& name, std::string_view title, Rect box, Colour colour) {
    constexpr std::array<std::array<const char*, 2>, 3> columns{
        {{"_no", "NUMBER"}, {"_play", "PLAY"}, {"_win", "COULD WIN"}}};
    const double width = box.width / columns.size();
    Svg svg(box.grown(2));
    draw_well(svg, box);
    svg.rect({box.x + 4, box.y + 4, box.width - 8, 34}, 6, colour)
        .text(title, {box.centre().x, box.y + 21}, type::label);
    for (int row = 0; row < play_slip_rows; ++row) {
        svg.rect({box.x + 10, box.y + 68 + row * slip_row_height, box.width - 20, 1}, 0,
                 {colour::brass_light, 0.25});
    }
    for (int column = 0; column < std::ssize(columns); ++column) {
        svg.text(columns[column][1], {box.x + (column + 0.5) * width, box.y + 54}, type::caption);
    }
    // Added before the fields so that it lies behind them.
    add_picture(slip, svg.finish());

    for (int row = 0; row < play_slip_rows; ++row) {
        for (int column = 0; column < std::ssize(columns); ++column) {
            // Starts at the same 68 + row * 36 as the thin lines above, so each line marks the top
            // of its row. Row 2 starts 140 below the top of the box.
            const Rect field{box.x + column * width, box.y + 68 + row * slip_row_height, width,
                             slip_row_height};
            slip.add<Text>(name + columns[column][0] + std::to_string(row), field.grown(-3), type::label);
        }
    }
    add_button(slip, name + "_left", {box.x, box.bottom() + 12, box.width / 2 - 6, 46}, "BACK", tone::slate);
    add_button(slip, name + "_right", {box.centre().x + 6, box.bottom() + 12, box.width / 2 - 6, 46}, "MORE",
               tone::slate);
}

void add_play_slip(Node& popup) {
    constexpr double gap = 22;
    // Three sections and two gaps fill the page: (920 - 44) / 3 = 292 each, starting at 0, 314 and
    // 628. The 72 is the 68 above the rows and 4 below them.
    constexpr Rect first{page.x, page.y, (page.width - 2 * gap) / 3, 72 + play_slip_rows * slip_row_height};
    Node& slip = popup.add("playslip_mc");
    add_slip_section(slip, "single", "SINGLES", first, singles_colour);
    add_slip_section(slip, "double", "DOUBLES", first.moved({first.width + gap, 0}), doubles_colour);
    add_slip_section(slip, "triple", "TRIPLES", first.moved({2 * (first.width + gap), 0}), triples_colour);
}

// Drawn from (0, 0) and not from the page's place on the stage, because the grid and the pane that
// use it are moved there themselves.
Drawing page_well() {
    constexpr Rect box = Rect{0, 0, page.width, page.height}.grown(3);
    Svg svg(box.grown(2));
    draw_well(svg, box);
    return svg.finish();
}

void add_game_history(Node& popup) {
    constexpr double text_size = 14;
    // Its height is also the row height of the grid, so one stripe fills one row.
    constexpr Rect stripe{0, 0, page.width, 30};
    auto& grid = popup.add<DataGrid>(
        "summary_grid", DataGrid::Style{.width = page.width,
                                        .height = page.height,
                                        .row_height = stripe.height,
                                        .header_text = sized(type::caption, text_size),
                                        .cell_text = sized(type::label, text_size),
                                        .stripe = Svg(stripe).rect(stripe, 0, {colour::white, 0.07}).finish(),
                                        .thumb = scroll_thumb()});
    grid.position = {page.x, page.y};
    grid.drawing = page_well();
    grid.visible = false;

    constexpr Rect total{page.x, page.bottom() + 14, page.width / 2, 40};
    // The totals belong to the popup and not to the grid, so hiding the grid does not hide them.
    popup.add<Text>("total_play_txt", total, type::figure);
    popup.add<Text>("total_won_txt", total.moved({total.width, 0}), coloured(type::figure, colour::glow));
}

// Starts with a space because it is joined to a finished sentence. A winvalue of 9 and a maxvalue
// of 50 give " It pays 9 for 1, and takes up to 50 points."
std::string terms_of(const CellKind& kind) {
    return " It pays " + plain_number(kind.winvalue) + " for 1, and takes up to " +
           plain_number(kind.maxvalue) + " points.";
}

void add_rules(Node& popup) {
    constexpr double entry_height = 84;
    // The number of entries is written out, so it has to change along with the list. The 120 and
    // 10 seconds in the texts are plain words, not read from a table, and have to be kept in step
    // with the game by hand.
    const std::array<std::array<std::string, 2>, 7> rules{{
        {"THE DRAW",
         "Every round of 120 seconds draws a number from 000 to 999. The outer wheel gives its first digit, "
         "the inner wheel its last."},
        {"SINGLES", "A single wins when it is the last digit: 7 wins on 407." + terms_of(single_cell)},
        {"DOUBLES", "A double wins when it is the last two digits: 07 wins on 407." + terms_of(double_cell)},
        {"TRIPLES",
         "A triple wins when it is the whole number; the tabs choose its hundreds." + terms_of(triple_cell)},
        {"STAKING",
         "Choose a coin and tap a cell. An arrow puts a coin on each cell of its row or column. A "
         "right-click takes the last coin back."},
        {"RANDOM PICK",
         "A random pick gives back the stakes of its window, and puts one coin on so many different cells of "
         "it."},
        {"CLOSING",
         "Your stakes go to the server when 10 seconds are left. Wins are added to your balance after the "
         "spin."},
    }};
    auto& pane =
        popup.add<ScrollPane>("content_scrollpane", "contents", page.width, page.height, scroll_thumb());
    pane.position = {page.x, page.y};
    pane.drawing = page_well();
    pane.visible = false;
    double y = 8;
    for (const auto& [heading, text] : rules) {
        pane.content().add<Text>("", Rect{24, y, 170, entry_height - 14},
                                 aligned(coloured(type::label, colour::brass_light), Align::left), heading);
        pane.content().add<Text>("", Rect{200, y, page.width - 240, entry_height - 14},
                                 wrapping(aligned(sized(type::body, type::label.size), Align::left)), text);
        // Entries follow at a fixed step of 84 - 10 = 74 with fields 70 high, so 4 is left between
        // them. The text is not measured, so a longer one does not push the next entry down.
        y += entry_height - 10;
    }
    // By now y has passed the last entry: 8 + 7 * 74 = 526. The content is thus 534 high and has
    // to scroll in a pane of 420.
    pane.set_content_height(y + 8);
}

}  // namespace

void add_info_popup(Node& screen) {
    Node& popup = add_overlay(screen, "gameinfoMc", panel, felt::triple_chance, "Game Info");
    const auto add_tab = [&](const char* name, int place, const char* label) {
        // The place counts from the middle of the panel. Tabs 230 wide at a step of 250 have 20
        // between them.
        add_lamp_button(popup, name, Rect::around({panel.centre().x + place * 250, panel.y + 120}, 230, 50),
                        label, tone::gold);
    };
    add_tab("playSlipBt", -1, "PLAY SLIP");
    add_tab("gameHistory_bt", 0, "GAME HISTORY");
    add_tab("rules_bt", 1, "RULES");
    add_play_slip(popup);
    add_game_history(popup);
    add_rules(popup);
    // No red cross, which would be mistaken for the one nearby that leaves the game.
    add_button(popup, "closeBtn", {page.right() - 120, panel.y + 24, 120, 48}, "CLOSE", tone::slate);
}

}  // namespace quorvel::artwork
