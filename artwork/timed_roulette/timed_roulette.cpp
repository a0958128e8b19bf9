/*
 * Lays out the stage of a timed roulette game, green or blue, as a tree of named nodes. What never
 * changes is painted once into the backdrop, and the parts that move, count or take presses are
 * added above it as children. Both halves read the same box and place constants, so a field and
 * the panel painted behind it shift together. Children added later lie above earlier ones, which
 * is why the panels, dialogs and pages come last. Many parts start hidden, and no code here shows
 * them later.
 */
#include "artwork/kit/buttons.h"
#include "artwork/kit/coins.h"
#include "artwork/kit/dial.h"
#include "artwork/kit/fittings.h"
#include "artwork/kit/rails.h"
#include "artwork/roulette/racetrack.h"
#include "artwork/roulette/table.h"
#include "artwork/roulette/wheel.h"
#include "artwork/timed_roulette/pages.h"
#include "artwork/timed_roulette/screens.h"

namespace quorvel::artwork {
namespace {

constexpr Point wheel_place{1132, 302};
// Level with the close-up, whose centre lies at 556 + 112 / 2 = 612.
constexpr Point dial_place{1282, 612};
constexpr Rect close_up{930, 556, 264, 112};
constexpr Rect table_box{22, 254, 868, 330};
constexpr Rect history_box{17, 84, 728, 150};
// Starts 14 to the right of the history box, which ends at 17 + 728 = 745, and takes its top and
// height from it so that the two panels stay level.
constexpr Rect result_box{759, history_box.y, 136, history_box.height};
constexpr double history_row_height = 34;
constexpr double rack_y = 641;
constexpr double coin_radius = 29;

// The painted columns and the text fields both take their place from here. The 32 leaves a margin
// of 16 on each side, and the 36 leaves room for the caption. Row 2 starts at 84 + 36 + 2 * 34 =
// 188 and ends at 222, inside the panel's bottom edge at 234.
Rect history_cell(int slot, int row) {
    const double width = (history_box.width - 32) / timed_history_slots;
    return {history_box.x + 16 + slot * width, history_box.y + 36 + row * history_row_height, width,
            history_row_height};
}

Drawing backdrop(Colour felt, std::string_view title) {
    Svg svg(stage_area);
    draw_felt(svg, felt);
    draw_top_rail(svg, title);
    draw_rail(svg, bottom_rail);

    draw_captioned_panel(svg, history_box, felt, "LAST RESULTS");
    for (int slot = 0; slot < timed_history_slots; ++slot) {
        const Rect top = history_cell(slot, 0);
        // One dark plate stands behind all three rows of a slot. It is 3 * 34 - 4 = 98 high, which
        // leaves 2 free above and below.
        svg.rect({top.x + 2, top.y + 2, top.width - 4, 3 * history_row_height - 4}, 7, {colour::black, 0.6});
    }
    draw_captioned_panel(svg, result_box, felt, "RESULT");
    // The well's centre is at 84 + 38 + 98 / 2 = 171, which is 12 below the panel's own centre.
    // The result number is placed with the same offset of 12, so the two have to change together.
    draw_well(svg, {result_box.x + 18, result_box.y + 38, result_box.width - 36, 98});

    // The notice shows while wheel2 is hidden. wheel2 has the same centre and size as this box, so
    // it covers the words once it is shown, and the 3 added here stays as a rim around it.
    draw_well(svg, close_up.grown(3));
    svg.text("For Amusement Only", close_up.centre() - Point{0, 13}, type::body)
        .text("No Cash Value", close_up.centre() + Point{0, 13}, type::body);

    // The dial covers this while it counts.
    svg.circle(dial_place, dial_radius - 4, {colour::black, 0.35}, {{colour::brass_light, 0.6}, 1.5});
    return svg.finish();
}

void add_wheels(Node& screen) {
    Node& wheel = screen.add("wheel");
    wheel.position = wheel_place;
    wheel.drawing = wheel_bowl(timed_pocket_ring);
    // The face is a child, while the bowl is the node's own drawing, so the face can turn without
    // taking the bowl or the ball with it.
    wheel.add("wclip").drawing = wheel_face(timed_pocket_ring, single_zero_wheel, timed_zero_angle);
    wheel.add("ref");
    Node& ball = wheel.add("Ball");
    ball.drawing = wheel_ball(timed_pocket_ring);
    ball.visible = false;

    // The result wheel is a close-up: the top of a larger wheel, seen through a window.
    constexpr double pocket_ring = 170;
    constexpr double straight_up = -90;
    // Angles are in degrees and y grows downwards, so -90 is the top. The face's radius is
    // pocket_ring * wheel_face_radius, so its top edge comes to -112 / 2 + 4 = -52, which is 4
    // below the window's upper edge at -56 whatever the size of the ring.
    constexpr Point hub{0, pocket_ring * wheel_face_radius - close_up.height / 2 + 4};
    Node& wheel2 = screen.add("wheel2");
    wheel2.position = close_up.centre();
    // Has to be set before the drawing, which reads its size back from the window.
    wheel2.window = Rect::centred(close_up.width, close_up.height);
    wheel2.drawing = Svg(*wheel2.window).rect(*wheel2.window, 0, colour::wood_dark).finish();
    wheel2.visible = false;
    Node& face = wheel2.add("wclip");
    face.position = hub;
    // The zero is drawn off the top by result_wheel_zero_lead, so code that turns this face has to
    // allow for that angle.
    face.drawing = wheel_face(pocket_ring, single_zero_wheel, straight_up + result_wheel_zero_lead);
    // The ball hangs on wheel2 and not on the face, so it stays at the top of the ring while the
    // pockets turn beneath it.
    Node& fixed_ball = wheel2.add("ball");
    fixed_ball.position = hub + on_circle(pocket_ring, straight_up);
    fixed_ball.drawing = wheel_ball(pocket_ring);
}

// The sign and the needle share one place. The needle is added later, so it covers the sign once
// it is shown.
void add_dial(Node& screen, int span) {
    Node& next_round = screen.add("next_round");
    next_round.position = dial_place;
    next_round.drawing = Svg(Rect::centred(2 * dial_radius, 48))
                             .text("NEXT ROUND", {0, -9}, type::caption)
                             .text("SOON", {0, 11}, type::caption)
                             .finish();

    Node& needle = screen.add("needle");
    needle.position = dial_place;
    needle.drawing = dial_face();
    needle.visible = false;
    Reel reel;
    // The first look has span - 1 left and the last has 0. A span of 60 makes 60 looks, from 59
    // down to 0, so look n shows 60 - n.
    for (int remaining = span - 1; remaining >= 0; --remaining) {
        reel.looks.push_back(dial_hand(remaining, span));
    }
    needle.add<Clip>("Timer_Anim", std::move(reel));
    needle.add<Text>("display_txt", Rect::centred(72, 60), type::display);
}

// Each slot gets three fields stacked in one column, one for each colour. Slot 0 yields R_0, G_0
// and B_0, so the prefix decides the row and the number decides the column.
void add_history_strip(Node& screen, const TimedVariant& variant) {
    constexpr std::array<std::pair<const char*, Colour>, 3> rows{
        {{"R_", colour::alarm}, {"G_", lighter(colour::pocket_green, 0.3)}, {"B_", colour::ivory}}};
    Node& strip = screen.add(variant.own("hist_pan"));
    for (int slot = 0; slot < timed_history_slots; ++slot) {
        for (int row = 0; row < std::ssize(rows); ++row) {
            strip.add<Text>(rows[row].first + std::to_string(slot), history_cell(slot, row).grown(-3),
                            coloured(type::figure, rows[row].second));
        }
    }
}

// Coins stand 70 apart from x = 22 + 28 = 50, which leaves 12 between rims of radius 29. An eighth
// coin would end at 50 + 7 * 70 + 29 = 569, and a ninth would run into the remove button at 590.
void add_rack(Node& screen) {
    double x = table_box.x + 28;
    for (const TimedCoin& coin : timed_coins) {
        add_coin(screen, std::string(coin.name), {x, rack_y}, coin.value, coin_radius);
        x += 70;
    }
    // Needs the coins in place, since it copies the position of the first one, and needs
    // timed_coins to hold at least one.
    Node& marker = screen.add("arrw");
    marker.drawing = coin_halo(coin_radius);
    marker.position = screen.get(timed_coins.front().name).position;
}

// Names that come from the variant may differ between the two games, while the plain ones are the
// same on both screens.
void add_buttons(Node& screen, const TimedVariant& variant) {
    add_button(screen, variant.own("remove_btn"), {590, rack_y - 25, 130, 50}, "REMOVE", tone::red);
    // Ends at 732 + 163 = 895, flush with the right edge of the result box.
    add_button(screen, "Btn_neighbour", {732, rack_y - 25, 163, 50}, "NEIGHBOURS", tone::slate);

    constexpr double y = bottom_rail.y + 12;
    add_button(screen, std::string(variant.gamerules), {17, y, 104, 52}, "RULES", tone::slate);
    add_button(screen, variant.own("Btn_Info"), {133, y, 130, 52}, "ROUNDS", tone::slate);
    add_message_line(screen, "info_txt", {277, y + 2, 440, 48});
    add_button(screen, variant.own("rebet_btn"), {732, y, 124, 52}, "REBET", tone::blue);
    add_button(screen, variant.own("doubleUp_btn"), {868, y, 124, 52}, "DOUBLE", tone::blue);
    add_button(screen, std::string(variant.clearAll_btn), {1004, y, 150, 52}, "CANCEL ALL", tone::red);

    constexpr Rect confirm = Rect::centred(182, 52);
    const Reel faces{{{button_face(confirm.width, confirm.height, "CONFIRM", tone::gold)},
                      {button_face(confirm.width, confirm.height, "ACCEPTED", tone::green)}}};
    Clip& button = screen.add<Clip>("Bet_Confirm", faces);
    // This clip is placed by its centre, unlike the buttons above, which take a top left corner.
    // Adding half the height, 26, brings it level with their row.
    button.position = {1258, y + confirm.height / 2};
    button.visible = false;
    make_pressable(button, confirm, 11);
}

// It lets presses through: a player who is quick need not wait for it to go.
void add_message_clip(Node& screen, const TimedVariant& variant, Colour felt) {
    constexpr Rect box = Rect::centred(600, 84);
    Reel reel;
    // The order fixes the look number of each message, so a message put in the middle would shift
    // the numbers of those after it.
    for (const char* message : {"Place Your Bets", "No More Bets", "Good Luck",
                                "Please Wait for the Next Round", "Your Bet Has Been Accepted"}) {
        Svg svg(box);
        draw_title(svg, message, {});
        reel.looks.push_back({svg.finish()});
    }
    Svg banner(box.grown(16));
    draw_panel(banner, box, felt);
    Clip& clip = screen.add<Clip>(variant.own("Msg"), std::move(reel));
    clip.position = table_box.centre() - Point{0, 48};
    // The panel is the clip's own drawing, so it stays the same under whichever message is on.
    clip.drawing = banner.finish();
    clip.visible = false;
}

void add_refusal_dialog(Node& screen) {
    // Centred on the table's width but at the height of the results strip. It reaches from 81 to
    // 237, so the table, which starts at 254, stays in view.
    constexpr Rect box = Rect::around({table_box.centre().x, history_box.centre().y}, 560, 156);
    Svg svg(box.grown(16));
    draw_panel(svg, box, tone::red);
    Node& dialog = screen.add("Game_Msg");
    dialog.drawing = svg.finish();
    // The box is in stage coordinates, which works because the dialog is left at its origin. The
    // hit area sets it apart from the message clip, which is given none.
    dialog.hit_area = box;
    dialog.visible = false;
    dialog.add<Text>("Msg", Rect{box.x + 24, box.y + 20, box.width - 48, 54}, type::figure);
    add_button(dialog, "Btn_Ok", Rect::around({box.centre().x, box.bottom() - 48}, 160, 50), "OK",
               tone::gold);
}

}  // namespace

void lay_out_timed_roulette(Node& screen, const TimedVariant& variant) {
    // A variant with another game_id than the green one gets the blue felt and title.
    const bool green = variant.game_id == green_roulette.game_id;
    const Colour felt = green ? felt::green_roulette : felt::blue_roulette;
    screen.drawing = backdrop(felt, green ? "Green Roulette" : "Blue Roulette");
    add_readout(screen, variant.own("userName"), {286, 6, 232, 52}, "PLAYER", type::label);
    add_readout(screen, "hand_id", {528, 6, 232, 52}, "HAND ID", type::label);
    add_scoreboard(screen, {"totalBets_text", "Total_won_txt", variant.own("balance_txt"), "home_btn"});
    screen.add<Text>("version_txt", Rect{1296, 76, 56, 20},
                     aligned(coloured(type::caption, colour::muted), Align::right));

    add_wheels(screen);
    add_dial(screen, variant.dial_span);
    add_history_strip(screen, variant);
    screen.add<Text>("winval_timer_txt", Rect::around(result_box.centre() + Point{0, 12}, 88, 88),
                     sized(type::display, 68));
    add_bet_table(screen, BetTable::single_zero(),
                  {.box = table_box, .zero_width = 62, .outside_height = 48, .felt = felt});
    add_result_marker(screen, std::string(variant.tip), 58, 74);
    add_rack(screen);
    add_buttons(screen, variant);
    add_gift_box(screen, variant.own("giftBox"), wheel_place, 120);
    screen.add("value_tip").visible = false;
    screen.add("flying_coins");

    add_message_clip(screen, variant, felt);
    // Covers the history and result boxes together, from 17 to 895 across and from 74 to 244 down,
    // with 10 to spare above and below them.
    add_neighbour_panel(screen, {history_box.x, 74, result_box.right() - history_box.x, 170}, felt);
    add_refusal_dialog(screen);
    add_rules_page(screen, variant, felt);
    add_summary_page(screen, variant, felt);
    // Added last so that it lies above the dialogs and pages.
    add_network_error(screen, "roulette_networkerror", felt);
}

}  // namespace quorvel::artwork
