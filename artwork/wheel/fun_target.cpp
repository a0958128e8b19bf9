/*
 * Lays out the Fun Target screen: the wheel in the middle, a row of bet positions below it, and
 * panels for time, coins, results and keys at the sides. lay_out_fun_target is the way in; it
 * paints the fixed parts into one backdrop and then adds texts, clips and buttons as named nodes.
 * Both stages take their positions from the same constants and from history_place, which keeps the
 * result texts over their wells.
 */
#include "artwork/kit/buttons.h"
#include "artwork/kit/coins.h"
#include "artwork/kit/fittings.h"
#include "artwork/kit/rails.h"
#include "artwork/wheel/screens.h"
#include "artwork/wheel/target_wheel.h"
#include "games/common/tables/wheel_games.h"

namespace quorvel::artwork {
namespace {

constexpr Colour cloth = felt::fun_target;
constexpr Point wheel_place{683, 306};
constexpr Rect clock_box{30, 96, 310, 100};
constexpr Rect history_box{1026, 96, 310, 170};
constexpr Rect rack_box{30, 222, 310, 208};
constexpr Rect keys_box{1026, 292, 310, 138};
constexpr double numbers_y = 608;
constexpr double number_pitch = 132;

// Fills two rows of five from the left: slot 7 is row 1, column 2, which is the middle of the box
// at y = 96 + 70 + 57 = 223.
Point history_place(int slot) {
    constexpr int per_row = 5;
    const int row = slot / per_row;
    return {history_box.centre().x + (slot % per_row - 2) * 56, history_box.y + 70 + row * 57};
}

// 4.5 is the middle of 0 to 9, so the row is centred on the stage only for ten numbers. A pitch of
// 132 leaves 14 between tiles 118 wide.
Point number_place(int number) {
    return {stage_area.centre().x + (number - 4.5) * number_pitch, numbers_y};
}

void draw_key_help(Svg& svg) {
    constexpr std::array<std::array<const char*, 2>, 4> lines{{{"KEYPAD 0–9", "Place a coin"},
                                                               {"TAB", "Type an amount"},
                                                               {"ENTER", "Bet OK, or repeat"},
                                                               {"SPACE", "Take the win"}}};
    draw_panel(svg, keys_box, cloth);
    double y = keys_box.y + 30;
    for (const auto& [key, meaning] : lines) {
        svg.text(key, {keys_box.x + 118, y}, aligned(type::caption, Align::right));
        svg.text(meaning, {keys_box.x + 132, y}, aligned(type::body, Align::left));
        y += 26;
    }
}

Drawing backdrop() {
    Svg svg(stage_area);
    // The felt goes first because later drawing covers it; the stand follows, so that rails and
    // panels lie over its long rays.
    draw_felt(svg, cloth, wheel_place);
    draw_target_stand(svg, wheel_place);
    draw_top_rail(svg, "Fun Target");
    draw_rail(svg, bottom_rail);

    draw_captioned_panel(svg, rack_box, cloth, "A NUMBER PAYS 10 FOR 1");
    draw_captioned_panel(svg, history_box, cloth, "LAST RESULTS");
    for (int slot = 0; slot < 10; ++slot) draw_well(svg, Rect::around(history_place(slot), 48, 48), 24);
    draw_key_help(svg);
    return svg.finish();
}

// Lit up to look 6; played on from there, it bounces under a banner.
Reel number_reel(Rect box, double corner) {
    constexpr int staked_look = 6;
    constexpr int bounce_looks = 16;
    constexpr Rect banner{-40, -84, 80, 28};
    Svg svg(box.grown(20));
    draw_halo(svg, box, corner, colour::white, 16, 1);
    svg.rect(box, corner, {}, {colour::white, 6}).rect(banner, 14, brass(svg), {colour::white, 2});
    const Drawing winner = svg.text("WIN", banner.centre(), coloured(type::label, colour::ink)).finish();

    Reel reel{{Look{}}, staked_look + 1};
    // resize keeps the empty first look and fills looks 2 to 6 with the same frame. The bounce
    // then starts at look 7, where the loop also returns, so a winning tile does not fall back to
    // the staked look.
    reel.looks.resize(staked_look, {glowing_frame(box, corner, colour::glow)});
    for (int i = 0; i < bounce_looks; ++i) {
        // Half a sine wave per loop: zoom is 1 at i = 0, 1.07 at i = 8 and nearly 1 again at i =
        // 15.
        reel.looks.push_back(
            {.drawing = winner, .zoom = 1 + 0.07 * std::sin(to_radians(180.0 * i / bounce_looks))});
    }
    return reel;
}

void add_number(Node& screen, int number) {
    constexpr Rect box = Rect::centred(118, 132);
    constexpr Rect stake_box{-48, 22, 96, 34};
    constexpr double corner = 16;
    const Colour colour = target_colour(number);

    Svg tile(box.grown(10));
    draw_shadow(tile, box, corner);
    tile.rect(
        box, corner,
        tile.vertical({{0, lighter(colour, 0.1)}, {0.5, darker(colour, 0.15)}, {1, darker(colour, 0.6)}}),
        {brass(tile), 3});
    tile.rect({box.x + 5, box.y + 5, box.width - 10, 40}, 12,
              tile.vertical({{0, colour::white, 0.3}, {1, colour::white, 0}}));
    const TextStyle numeral = sized(type::display, 68);
    tile.text(std::to_string(number), {0, -18}, numeral, {colour::black, 0.45})
        .text(std::to_string(number), {0, -21}, numeral, colour::white);
    draw_well(tile, stake_box);

    Clip& position = screen.add<Clip>("fortune_bet" + std::to_string(number), number_reel(box, corner));
    position.position = number_place(number);
    position.drawing = tile.finish();
    // The drawing is 10 larger all round for the shadow, so the hit area is set to the tile alone.
    position.hit_area = box;
    // The stake is a child of the screen and not of the clip, so its box has to be moved from tile
    // to screen coordinates.
    screen.add<Text>("bet_txt" + std::to_string(number), stake_box.moved(position.position),
                     coloured(type::figure, colour::glow));
}

void add_type_in_box(Node& screen) {
    constexpr Rect box = Rect::centred(116, 50);
    Svg bubble(box.grown(16));
    draw_shadow(bubble, box, 10);
    // The pointer is drawn first with its base 1 below the top edge of the box, so the box hides
    // the join and leaves the tip showing above.
    bubble.polygon({{-10, -24}, {10, -24}, {0, -34}}, colour::glow)
        .rect(box, 10, colour::ivory, {colour::glow, 4});

    Node& holder = screen.add("fortune_addbalance");
    holder.position = number_place(0) + Point{0, 44};
    holder.drawing = bubble.finish();
    holder.visible = false;
    holder.add<TextInput>("inputText", box.grown(-8), coloured(type::figure, colour::ink));
}

void add_controls(Node& screen) {
    constexpr std::span coins(fun_target_coins);
    // Eight coins fill the two rows exactly; with another count, first(4) and last(4) would repeat
    // or skip some. The first coin sits 48.5 from the left edge and the fourth, 3 * 71 = 213
    // further on, 48.5 from the right.
    add_coin_row(screen, "fortune_coin_", coins.first(4), {rack_box.x + 48.5, rack_box.y + 80}, 71);
    add_coin_row(screen, "fortune_coin_", coins.last(4), {rack_box.x + 48.5, rack_box.y + 156}, 71);
    add_lamp_button(screen, "fortune_cancel_spc", {30, 456, 150, 52}, "CANCEL LAST", tone::red);
    add_lamp_button(screen, "fortune_cancel_bet", {190, 456, 150, 52}, "CANCEL ALL", tone::red);
    add_button(screen, "fortune_previous_btn", {keys_box.x, 456, keys_box.width, 52}, "PREV BET", tone::blue)
        .visible = false;

    constexpr double y = bottom_rail.y + 12;
    add_lamp_button(screen, "fortune_take_btn", {30, y, 230, 52}, "TAKE", tone::gold);
    add_message_line(screen, "fortune_info_txt", {283, y + 2, 800, 48});
    add_lamp_button(screen, "fortune_bet_ok_btn", {1106, y, 230, 52}, "BET OK", tone::green);
}

}  // namespace

void lay_out_fun_target(Node& screen) {
    screen.drawing = backdrop();
    add_scoreboard(
        screen, {"fortune_total_bet_txt", "fortune_total_won_txt", "fortuneBalance_txt", "fortune_exit_btn"});
    add_target_wheel(screen, wheel_place);
    add_readout(screen, "fortune_time_txt", clock_box, "TIME LEFT", type::display);
    add_warning_blink(screen, "time_blink", clock_box);
    // Ten slots, to match the wells that backdrop() draws at the same places.
    for (int slot = 0; slot < 10; ++slot) {
        screen.add<Text>("hst_" + std::to_string(slot), Rect::around(history_place(slot), 38, 38),
                         type::figure);
    }
    for (int number = 0; number < fun_target_numbers; ++number) add_number(screen, number);
    add_controls(screen);
    add_gift_box(screen, "giftBox", {922, 462}, 120);
    add_type_in_box(screen);
}

}  // namespace quorvel::artwork
