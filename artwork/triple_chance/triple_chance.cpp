/*
 * Puts the Triple Chance screen together from its header, controls, boards, wheels, history, popup
 * and tooltips. One backdrop is passed from helper to helper, and each paints its still parts into
 * it while adding its live nodes to the screen. The backdrop is finished once they are done, and
 * what follows works on the nodes alone. From there on the order decides what lies on top: the
 * popup, then the exit buttons, then the tooltips and the network error.
 */
#include "artwork/kit/buttons.h"
#include "artwork/kit/coins.h"
#include "artwork/kit/fittings.h"
#include "artwork/kit/rails.h"
#include "artwork/triple_chance/parts.h"
#include "artwork/triple_chance/screens.h"
#include "games/common/tables/triple_chance_board.h"

namespace quorvel::artwork {
namespace {

constexpr Point wheel_place{683, 290};
// Centred under the wheels, since 488 + 390 / 2 = 683 is also their x.
constexpr Rect history_box{488, 506, 390, 110};
constexpr Rect clock_box{634, 6, 124, 52};

void add_header(Node& screen, Svg& backdrop) {
    draw_top_rail(backdrop, "Triple Chance", 72);
    const Drawing chevron = Svg(Rect::centred(24, 28)).path("M4-9L-5,0L4,9", {}, {colour::white, 4}).finish();
    // The button has an empty label, and the chevron is added to it as a picture instead. Its path
    // runs around (0, 0) with the tip at -5, so it points left.
    add_picture(add_button(screen, "close_tripple_game", {12, 11, 46, 42}, "", tone::slate), chevron);
    add_readout(screen, "player_txt", {282, 6, 160, 52}, "PLAYER", type::label);
    add_message_line(screen, "unique_id_txt", {452, 6, 172, 52}).style = sized(type::label, type::body.size);
    add_message_line(screen, "tripple_time_txt", clock_box).style = type::display;
    // Takes the clock's own box, so the two stay together when the clock is moved.
    add_warning_blink(screen, "time_blink", clock_box);
    add_scoreboard(screen,
                   {"tripple_total_bet_txt", "tripple_total_win_txt", "tripple_balance_txt", "close_triple"});
}

void add_history(Node& screen, Svg& backdrop) {
    struct Row {
        const char* prefix;
        const char* caption;
        Colour colour;
    };
    constexpr std::array rows{Row{"tripple_hst_", "TRIPLE", triples_colour},
                              Row{"double_hst_", "DOUBLE", doubles_colour},
                              Row{"single_hst_", "SINGLE", singles_colour}};
    draw_well(backdrop, history_box);
    double y = history_box.y + 7;
    for (const Row& row : rows) {
        backdrop.text(row.caption, {history_box.x + 40, y + 15}, type::caption);
        for (int slot = 0; slot < triple_history_slots; ++slot) {
            // Slots are 48 wide at a step of 51. Six of them end at 78 + 5 * 51 + 48 = 381 of the
            // box's 390, so a seventh would not fit.
            const Rect box{history_box.x + 78 + slot * 51, y, 48, 30};
            // Slot 0 keeps the full colour and the others are darkened, which sets it apart from
            // the rest.
            backdrop.rect(box, 5, darker(row.colour, slot == 0 ? 0 : 0.5));
            screen.add<Text>(row.prefix + std::to_string(slot), box.grown(-2), type::label);
        }
        y += 33;
    }
}

void add_controls(Node& screen, Svg& backdrop) {
    constexpr double y = bottom_rail.y + 12;
    draw_rail(backdrop, bottom_rail);
    add_message_line(screen, "tripple_info_txt", {790, 632, 560, 50});
    add_button(screen, "triple_backtolobby", {14, y, 104, 52}, "LOBBY", tone::slate);
    // The y given here is a centre, so it adds 26, half the height of the buttons in the same row.
    add_coin_row(screen, "tripple_fun_coin_", triple_chance_coins, {180, y + 26}, 78);
    add_lamp_button(screen, "triple90_info_btn", {790, y, 104, 52}, "INFO", tone::slate);
    add_lamp_button(screen, "tripple90_previous_btn", {908, y, 130, 52}, "REBET", tone::blue);
    add_lamp_button(screen, "triple90_double_btn", {1052, y, 130, 52}, "DOUBLE", tone::green);
    add_lamp_button(screen, "triple90_clear_btn", {1196, y, 154, 52}, "CANCEL ALL", tone::red);
}

// Captions are painted into the tooltip's picture, while the values are text fields that can
// change. The box is relative to the tooltip's own position, so moving the node moves both.
void add_tooltip(Node& screen, std::string name, Rect box,
                 std::initializer_list<std::array<const char*, 2>> rows) {
    Svg svg(box.grown(10));
    draw_shadow(svg, box, 8);
    svg.rect(box, 8, colour::ivory, {colour::brass, 2});
    Node& tooltip = screen.add(std::move(name));
    tooltip.visible = false;
    // The rows share what is left after 4 at the top and 4 at the bottom. A box of 76 with three
    // rows gives 68 / 3, about 22.7 each. At least one row is needed, since the height is divided
    // by their number.
    Rect line{box.x + 7, box.y + 4, box.width - 14, (box.height - 8) / rows.size()};
    for (const auto& [text, caption] : rows) {
        svg.text(caption, {line.x, line.centre().y},
                 aligned(coloured(type::caption, colour::brass_dark), Align::left));
        tooltip.add<Text>(text, Rect{line.x + 36, line.y, line.width - 36, line.height},
                          aligned(coloured(sized(type::label, type::body.size), colour::ink), Align::right));
        line.y += line.height;
    }
    // Finished after the loop, because each row still adds its caption to the picture.
    tooltip.drawing = svg.finish();
}

}  // namespace

void lay_out_triple_chance(Node& screen) {
    Svg backdrop(stage_area);
    draw_felt(backdrop, felt::triple_chance, wheel_place);
    add_header(screen, backdrop);
    add_controls(screen, backdrop);
    add_triple_board(screen, backdrop);
    add_three_wheels(screen, backdrop, wheel_place);
    add_history(screen, backdrop);
    // Has to follow the last helper that paints into the backdrop. The calls below are given the
    // screen alone.
    screen.drawing = backdrop.finish();

    add_coin_showers(screen, wheel_place);
    add_info_popup(screen);
    // The popup may stay open from round to round, so the ways out lie above its shade.
    for (const char* exit : {"close_triple", "close_tripple_game", "triple_backtolobby"}) {
        // The three buttons come from add_header and add_controls, so this has to run after both.
        // They keep their names and places, and shared_from_this provides the owning pointer that
        // adopt is given.
        screen.adopt(screen.get(exit).shared_from_this());
    }
    // Above the pointer, where a finger does not hide it.
    add_tooltip(screen, "tooltip", {-50, -102, 100, 76},
                {{"tool_no", "NO"}, {"tool_play", "PLAY"}, {"tool_win", "WIN"}});
    // A single row in a lower box, which ends at -52 + 32 = -20, so it also stays above the
    // pointer.
    add_tooltip(screen, "tooltip_row_col", {-48, -52, 96, 32}, {{"tool_win", "PLAY"}});
    // Added last so that it lies above the popup and the exit buttons as well.
    add_network_error(screen, "network_error", felt::triple_chance);
}

}  // namespace quorvel::artwork
