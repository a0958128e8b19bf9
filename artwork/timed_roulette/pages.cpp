/*
 * Builds two overlay pages for the timed roulette games: the player's past rounds and the rules.
 * The rounds page has fixed headings above a scroll pane, and make_history_item makes the rows for
 * it one at a time; both read the same `columns`, which keeps the texts under their headings. The
 * rules page takes its times, limits and payouts from the game's own values, so that it stays in
 * step with them.
 */
#include "artwork/timed_roulette/pages.h"

#include "artwork/kit/buttons.h"
#include "artwork/kit/fittings.h"
#include "artwork/timed_roulette/screens.h"
#include "games/common/tables/bet_table.h"
#include "platform/number_text.h"
#include "platform/scroll_pane.h"

namespace quorvel::artwork {
namespace {

constexpr Rect page = Rect::around(stage_area.centre(), 860, 620);

// Its height cuts a row in half, which shows that there is more to scroll to.
constexpr Rect list{page.x + 40, page.y + 128, page.width - 80, summary_row_pitch * 9.5};

// `x` counts from the left edge of the list, and `name` becomes the name of the column's text in
// each row.
struct Column {
    const char* name;
    const char* heading;
    double x, width;
};

// The widths add up to 780, the width of the list, and each x is the sum of the widths before it.
// add_summary_page finds the two totals by the indices 3 and 4, so a column put in before them
// would shift those.
constexpr std::array columns{Column{"sl_no", "NO.", 0, 80}, Column{"hand_id", "HAND ID", 80, 240},
                             Column{"ball_id", "RESULT", 320, 120}, Column{"total_play", "PLAYED", 440, 170},
                             Column{"win_amount", "WON", 610, 170}};

struct Payout {
    const char* bet;
    const char* example;  // a position of that kind
};

// Each example has to be a position of the single-zero table, because payout_table looks it up
// there for its count of numbers and its payout.
constexpr std::array payouts{Payout{"Straight", "pt1"},
                             Payout{"Split", "split_1_2"},
                             Payout{"Street or trio", "street_1"},
                             Payout{"Corner", "corner_1_2_4_5"},
                             Payout{"Line", "line_1"},
                             Payout{"Column or dozen", "column_1"},
                             Payout{"Red, black, odd, even, half", "red"}};

Drawing payout_table(Rect box) {
    constexpr double row_height = 36;
    const BetTable& table = BetTable::single_zero();
    Svg svg(box.grown(2));
    draw_well(svg, box);
    const auto write_row = [&](double y, const std::string& bet, const std::string& numbers,
                               const std::string& pays, TextStyle style) {
        svg.text(bet, {box.x + 30, y}, aligned(style, Align::left))
            .text(numbers, {box.x + 440, y}, style)
            .text(pays, {box.x + 650, y}, style);
    };
    double y = box.y + 22;
    write_row(y, "BET", "NUMBERS COVERED", "RETURN FOR 1, STAKE INCLUDED", type::caption);
    for (const auto& [bet, example] : payouts) {
        const BetPosition& position = table.positions()[table.index_of(example)];
        // `y` still belongs to the row above, so the rule falls halfway between the two. The call
        // below then moves `y` on before it writes. Seven rows end at 22 + 7 * 36 = 274 within the
        // box, which is 298 high.
        svg.rect({box.x + 16, y + row_height / 2, box.width - 32, 1}, 0, {colour::brass_light, 0.25});
        write_row(y += row_height, bet, std::to_string(position.numbers.size()),
                  plain_number(timed_payout(position)), type::label);
    }
    return svg.finish();
}

}  // namespace

void add_summary_page(Node& screen, const TimedVariant& variant, Colour felt) {
    Node& panel = add_overlay(screen, variant.own("history_pannel"), page, felt, "Your Rounds");
    Svg svg(page);
    // The well and the headings belong to the panel and not to the pane, so they stay in place
    // while the rows scroll.
    draw_well(svg, list.grown(3));
    for (const Column& column : columns) {
        svg.text(column.heading, {list.x + column.x + column.width / 2, list.y - 20}, type::caption);
    }
    add_picture(panel, svg.finish());

    panel.add<ScrollPane>("historyscrlpane", "history_mc", list.width, list.height, scroll_thumb())
        .position = {list.x, list.y};
    add_readout(panel, "ttbtTxt", {list.x + columns[3].x, list.bottom() + 18, 164, 56}, "TOTAL PLAYED");
    // The 6 brings the right edge to 610 + 6 + 164 = 780, flush with the list.
    add_readout(panel, "ttwinTxt", {list.x + columns[4].x + 6, list.bottom() + 18, 164, 56}, "TOTAL WON");
    add_close_button(panel, "Btn_Close", {page.right() - 8, page.y + 8});
}

// Returns a new row that belongs to no parent yet, with its texts empty for the caller to fill by
// column name. Its coordinates start at the row's own corner, and the rule takes up the last unit
// of the row's height.
std::shared_ptr<Node> make_history_item() {
    constexpr Rect rule{12, summary_row_pitch - 1, list.width - 24, 1};
    auto item = std::make_shared<Node>();
    item->drawing = Svg(rule).rect(rule, 0, {colour::brass_light, 0.3}).finish();
    for (const Column& column : columns) {
        item->add<Text>(column.name, Rect{column.x + 4, 0, column.width - 8, summary_row_pitch}, type::label);
    }
    return item;
}

void add_rules_page(Node& screen, const TimedVariant& variant, Colour felt) {
    Node& panel = add_overlay(screen, std::string(variant.rules), page, felt, "How to Play");
    const std::array<std::string, 5> lines{
        "A round lasts " + std::to_string(variant.round_length) +
            " seconds. Betting is open while the dial shows more than 10.",
        "Choose a coin, then tap a number, a line between numbers or an outside field.",
        "Each position takes up to " + plain_number(BetTable::stake_cap) +
            " points. REMOVE or a right-click takes a stake back.",
        "CONFIRM sends your stakes early; otherwise they go when betting closes.",
        "Wins are added to your balance. On 0, only bets that touch the 0 win.",
    };
    double y = page.y + 100;
    for (const std::string& line : lines) {
        panel.add<Text>("", Rect{list.x, y, list.width, 32}, sized(type::body, type::label.size), line);
        y += 34;
    }
    // Five lines of 34 bring the table to 100 + 170 + 16 = 286 below the top of the page and its
    // end to 584 of 620. One more line would leave it only 2 from the edge.
    add_picture(panel, payout_table({list.x, y + 16, list.width, 298}));
    add_close_button(panel, "close_btn", {page.right() - 8, page.y + 8});
}

}  // namespace quorvel::artwork
