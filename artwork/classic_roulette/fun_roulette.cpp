/*
 * Lays out the Fun Roulette screen, which can switch between a small layout and a big view, and
 * starts it in the small one. Fixed lettering and felt go into one backdrop, while the parts used
 * in play become named nodes. The table, coins, cancel and confirm buttons and zoom toggle are
 * made without a place and then positioned by name from the layout's list of movers. The wheel
 * takes its resting place and scale from the same layout constants.
 */
#include "artwork/classic_roulette/parts.h"
#include "artwork/classic_roulette/screens.h"
#include "artwork/kit/buttons.h"
#include "artwork/kit/coins.h"
#include "artwork/kit/fittings.h"
#include "artwork/kit/rails.h"
#include "artwork/roulette/racetrack.h"
#include "artwork/roulette/table.h"

namespace quorvel::artwork {
namespace {

constexpr Colour cloth = felt::fun_roulette;
constexpr Point wheel_place{fun_layout::resting_wheel_place.x, fun_layout::resting_wheel_place.y};
constexpr Rect clock_box{40, 86, 280, 82};
constexpr Rect history_box{1026, 86, 310, 82};

Drawing backdrop() {
    Svg svg(stage_area);
    draw_felt(svg, cloth, {wheel_place.x, 300});
    draw_top_rail(svg, "Fun Roulette");

    // Printed on the cloth between the wheel and the table, where the big view covers it.
    draw_title(svg, "DOUBLE ZERO", {wheel_place.x, 338}, sized(type::heading, type::display.size));
    draw_divider(svg, {wheel_place.x, 374}, 460);
    svg.text("A NUMBER PAYS 36 FOR 1  ·  STAKES FROM 1 TO 5000", {wheel_place.x, 398}, type::caption);

    draw_well(svg, history_box);
    svg.text("LAST RESULTS", {history_box.centre().x, history_box.y + 14}, type::caption);
    // Four lines part the five result fields, each 310 / 5 = 62 wide: they stand at x = 1088,
    // 1150, 1212 and 1274.
    for (int slot = 1; slot < 5; ++slot) {
        const double x = history_box.x + history_box.width * slot / 5;
        svg.line({x, history_box.y + 34}, {x, history_box.bottom() - 12}, {{colour::brass_light, 0.3}, 1});
    }
    return svg.finish();
}

void add_table(Node& screen) {
    Node& table = screen.add("roulette_table");
    // The box and markers below are measured in the table's own units, which this scale turns into
    // those of the screen.
    table.scale = {fun_layout::small_table_scale.x, fun_layout::small_table_scale.y};
    // Off its origin, so that it is centred on the stage and clears the buttons in both layouts.
    add_bet_table(table, BetTable::with_double_zero(),
                  {.box = {-670, -133, 1300, 284},
                   .zero_width = 130,
                   .outside_height = 46,
                   .felt = cloth,
                   .coin_flattening = 0.86});
    add_result_marker(table, "tip", 86, 60);
    add_result_marker(table, "tip_0", 64, 52);
}

void add_wheel(Node& screen) {
    Node& container = screen.add("container");
    container.position = wheel_place;
    container.scale = {fun_layout::resting_wheel_scale.x, fun_layout::resting_wheel_scale.y};

    constexpr double reach = 375;
    Svg glow(Rect::centred(2 * reach, 2 * reach));
    // The glow keeps an opacity of 0.7 out to 0.86 * 375 = 322.5 and fades to nothing at 375.
    glow.circle({}, reach, glow.radial({}, reach, {{0.86, colour::glow, 0.7}, {1, colour::glow, 0}}));
    // Added before the wheel parts so that it lies behind them.
    Node& background = container.add("roulette_wheel_bg");
    background.drawing = glow.finish();
    background.visible = false;

    add_classic_wheel(container, fun_roulette_wheel);
    // Inside the container here, so the jewel moves and scales with the wheel.
    add_turret_jewel(container, "diamond", 16);
}

void add_zoom_toggle(Node& screen) {
    constexpr Rect box = Rect::centred(150, 42);
    // Look 1 reads ZOOM ON and look 2 ZOOM OFF. The faces are looks, not a fixed drawing, because
    // the caption changes.
    const Reel faces{{{button_face(box.width, box.height, "ZOOM ON", tone::blue)},
                      {button_face(box.width, box.height, "ZOOM OFF", tone::slate)}}};
    // The radius of 11 matches the corner of button_face, so the hover and pressed shades follow
    // its outline.
    make_pressable(screen.add<Clip>("roulWheelZoom", faces), box, 11);
}

// What the big view moves; each gets its place from the small layout.
void add_movers(Node& screen) {
    add_table(screen);
    // The coins get no place yet. One whose name is not in the movers list would stay at the
    // screen's origin, so a new value needs an entry there too.
    for (const int value : fun_roulette_coins) {
        add_coin(screen, "roulette_coin_" + std::to_string(value), {}, value, 24.5);
    }
    add_lamp_button(screen, "roulette_cancel_spc", Rect::centred(200, 44), "REMOVE", tone::red);
    add_lamp_button(screen, "roulette_cancel_bet", Rect::centred(200, 44), "CANCEL ALL", tone::red);
    add_lamp_button(screen, "roulette_bet_ok_btn", Rect::centred(150, 48), "BET OK", tone::green);
    add_zoom_toggle(screen);
    // Runs last, because the parts are looked up by name and must have been added by then.
    for (const auto& mover : fun_layout::movers) {
        screen.get(mover.name).position = {mover.small.x, mover.small.y};
    }
}

}  // namespace

void lay_out_fun_roulette(Node& screen) {
    screen.drawing = backdrop();
    add_scoreboard(screen, {"roulette_total_bet_txt", "roulette_total_won_txt", "roulette_balance_txt",
                            "roulette_exit_btn"});
    add_readout(screen, "roulette_time_txt", clock_box, "TIME LEFT", type::display);
    add_warning_blink(screen, "time_blink", clock_box);
    for (int slot = 0; slot < 5; ++slot) {
        const double width = history_box.width / 5;
        const Rect box{history_box.x + slot * width + 4, history_box.y + 28, width - 8, 48};
        screen.add<Text>("hst_" + std::to_string(slot), box, sized(type::figure, type::heading.size));
    }
    add_message_line(screen, "roulette_info_txt", {283, 728, 800, 34});

    add_button(screen, "Btn_neighbour", {clock_box.x, 186, clock_box.width, 46}, "NEIGHBOURS", tone::slate);
    // Starts hidden with its place kept free: it ends at 1026 + 148 = 1174, 14 short of the take
    // button at 1188.
    add_button(screen, "roulette_previous_btn", {history_box.x, 186, 148, 46}, "PREV BET", tone::blue)
        .visible = false;
    add_lamp_button(screen, "roulette_take_btn", {history_box.right() - 148, 186, 148, 46}, "TAKE",
                    tone::gold);
    add_gift_box(screen, "giftBox", {1056, 318}, 96);

    add_movers(screen);
    add_wheel(screen);
    add_neighbour_panel(screen, {366, 240, 704, 192}, cloth);
}

}  // namespace quorvel::artwork
