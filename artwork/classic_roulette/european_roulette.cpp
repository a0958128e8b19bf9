/*
 * Lays out the European Roulette screen on a given node. The felt, rails, panels and fixed
 * lettering are painted into a single backdrop drawing. What changes in play is added over it as
 * named nodes: the wheel, clock, result balls, bet table, coins and buttons. The boxes at the top
 * are shared by the backdrop and the nodes, which keeps the two in line when one of them is moved.
 */
#include "artwork/classic_roulette/parts.h"
#include "artwork/classic_roulette/screens.h"
#include "artwork/kit/buttons.h"
#include "artwork/kit/coins.h"
#include "artwork/kit/dial.h"
#include "artwork/kit/fittings.h"
#include "artwork/kit/rails.h"
#include "artwork/roulette/racetrack.h"
#include "artwork/roulette/table.h"

namespace quorvel::artwork {
namespace {

constexpr Colour cloth = felt::european_roulette;
constexpr Point wheel_place{236, 304};
constexpr Point clock_place{96, 610};
constexpr Rect table_box{476, 254, 868, 330};
constexpr Rect history_box{471, 96, 878, 124};
// Only a measure for centring the lettering, whose middle is x = 186 + 256 / 2 = 314; no panel is
// drawn for it.
constexpr Rect placard{186, 560, 256, 104};

Drawing backdrop() {
    Svg svg(stage_area);
    draw_felt(svg, cloth);
    draw_top_rail(svg, "European Roulette");
    draw_rail(svg, bottom_rail);

    draw_captioned_panel(svg, history_box, cloth, "LAST RESULTS");

    draw_title(svg, "SINGLE ZERO", {placard.centre().x, placard.y + 22});
    draw_divider(svg, {placard.centre().x, placard.y + 50}, placard.width);
    svg.text("A NUMBER PAYS 36 FOR 1", {placard.centre().x, placard.y + 72}, type::caption);
    svg.text("STAKES FROM 1 TO 5000", {placard.centre().x, placard.y + 92}, type::caption);
    return svg.finish();
}

void add_clock(Node& screen) {
    constexpr int seconds = 60;
    Reel reel;
    // Counting from 1 makes the number of a look equal to the seconds left: look 15 shows the hand
    // at 360 * 15 / 60 = 90 degrees.
    for (int remaining = 1; remaining <= seconds; ++remaining) {
        reel.looks.push_back(dial_hand(remaining, seconds));
    }
    Clip& clock = screen.add<Clip>("NewRoul_Timer", std::move(reel));
    clock.position = clock_place;
    clock.drawing = dial_face();
    clock.add<Text>("txt", Rect::centred(72, 60), type::display);
}

void add_history(Node& screen) {
    constexpr int slots = 10;
    constexpr double radius = 30;
    // One reel serves all ten balls. Its order fixes what the looks mean: 1 is black, 2 red, 3
    // green.
    auto reel = std::make_shared<Reel>();
    for (const Colour colour : {colour::pocket_black, colour::pocket_red, colour::pocket_green}) {
        Svg svg(Rect::centred(2 * radius + 4, 2 * radius + 4));
        svg.circle({}, radius,
                   svg.radial({-9, -12}, radius * 1.6,
                              {{0, lighter(colour, 0.3)}, {0.5, colour}, {1, darker(colour, 0.5)}}),
                   {brass(svg), 2.5});
        reel->looks.push_back({svg.finish()});
    }
    for (int slot = 0; slot < slots; ++slot) {
        Clip& ball = screen.add<Clip>("Roulhst_" + std::to_string(slot), reel);
        // 4.5 is the middle of slots 0 to 9, so the row is centred on the panel: slot 0 stands at
        // 910 - 373.5 = 536.5 and slot 9 at 1283.5.
        ball.position = {history_box.centre().x + (slot - 4.5) * 83, history_box.y + 73};
        ball.add<Text>("txt", Rect::centred(46, 40), coloured(type::figure, colour::white));
    }
}

void add_controls(Node& screen) {
    constexpr double rack_y = 641;
    add_coin_row(screen, "NewRoul_coin_", european_roulette_coins, {table_box.x + 28, rack_y}, 70);
    add_lamp_button(screen, "Newroulette_cancel_spc", {1044, rack_y - 25, 130, 50}, "REMOVE", tone::red);
    add_button(screen, "Btn_neighbour", {1186, rack_y - 25, 163, 50}, "NEIGHBOURS", tone::slate);

    constexpr double y = bottom_rail.y + 12;
    add_message_line(screen, "NewRoul_info_txt", {20, y + 2, 790, 48});
    add_lamp_button(screen, "NewRoul_previous_btn", {830, y, 163, 52}, "PREV BET", tone::blue);
    add_lamp_button(screen, "NewRoul_bet_ok_btn", {1008, y, 163, 52}, "BET OK", tone::green);
    // Ends at 1186 + 163 = 1349, the right edge of the history panel.
    add_lamp_button(screen, "NewRoul_take_btn", {1186, y, 163, 52}, "TAKE", tone::gold);
}

}  // namespace

void lay_out_european_roulette(Node& screen) {
    screen.drawing = backdrop();
    add_scoreboard(
        screen, {"NewRoul_total_bet_txt", "NewRoul_total_won_txt", "NewRoulBalance_txt", "NewRoul_exit_btn"});

    Node& container = screen.add("container");
    container.position = wheel_place;
    container.scale = {1.27, 1.27};
    add_classic_wheel(container, european_roulette_wheel);
    // Added to the screen and not to the container, so the wheel's scale of 1.27 does not enlarge
    // the jewel.
    add_turret_jewel(screen, "NewRoul_Center", 11).position = wheel_place;

    add_clock(screen);
    add_history(screen);
    add_bet_table(screen, BetTable::single_zero(),
                  {.box = table_box, .zero_width = 62, .outside_height = 48, .felt = cloth});
    add_controls(screen);
    add_gift_box(screen, "giftBox", wheel_place, 120);
    // Spans y 74 to 244: it covers the history panel, which ends at 220, and stops short of the
    // table at 254.
    add_neighbour_panel(screen, {history_box.x, 74, history_box.width, 170}, cloth);
}

}  // namespace quorvel::artwork
