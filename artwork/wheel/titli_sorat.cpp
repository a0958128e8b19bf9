/*
 * Lays out the Titli Sorat screen, with two rows of picture cards on a board. lay_out_titli_sorat
 * paints the fixed parts into one backdrop, then adds readouts, cards and buttons, and last the
 * dimmer, cheergirl, result clip, bonus window and winning text, which start hidden. An index into
 * titli_pictures ties a card together: it gives the place, caption, picture and node names, and
 * the look in the result clip. Indexes count from 0, badges and looks from 1.
 */
#include <cctype>

#include "artwork/embedded_files.h"
#include "artwork/kit/buttons.h"
#include "artwork/kit/coins.h"
#include "artwork/kit/fittings.h"
#include "artwork/kit/rails.h"
#include "artwork/wheel/screens.h"
#include "games/common/tables/wheel_games.h"

namespace quorvel::artwork {
namespace {

constexpr Colour cloth = felt::titli_sorat;
constexpr Rect board{134, 80, 1100, 482};
constexpr Rect card = Rect::centred(166, 222);
constexpr Rect stake_box{-71, 67, 142, 34};
constexpr double card_corner = 14;
constexpr Rect history_box{18, board.y, 100, board.height};
constexpr Rect clock_box{1248, board.y, 102, 96};
constexpr double groups_y = 605;

// Rows of six around the board's centre, 180 and 236 apart, which leaves 14 between cards both
// ways. Index 7 is second in the lower row, at (684 - 270, 321 + 118) = (414, 439).
Point card_place(int index) {
    return board.centre() + Point{(index % 6 - 2.5) * 180, index < 6 ? -118.0 : 118.0};
}

// With ten slots the last centre is at 80 + 60 + 9 * 43.5 = 531.5, so its well, 37 high, still
// ends inside the box, whose bottom is at 562.
Point history_place(int slot) {
    return {history_box.centre().x, history_box.y + 60 + slot * 43.5};
}

std::string name_of(int index) {
    std::string name(titli_pictures[index]);
    for (char& letter : name) letter = static_cast<char>(std::toupper(letter));
    return name;
}

// An entry of titli_pictures is a file name here and a caption in name_of, so renaming one needs a
// picture of the same name.
Drawing animal(int index, Rect box) {
    return picture("titli/" + std::string(titli_pictures[index]), box);
}

Drawing backdrop() {
    Svg svg(stage_area);
    draw_felt(svg, cloth);
    draw_top_rail(svg, "Titli Sorat");
    draw_rail(svg, bottom_rail);
    svg.rect(board, 18, {colour::black, 0.3}, {brass(svg), 2});
    draw_captioned_panel(svg, history_box, cloth, "RESULTS");
    for (int slot = 0; slot < 10; ++slot) draw_well(svg, Rect::around(history_place(slot), 66, 37));
    svg.text("A PICTURE PAYS 10 FOR 1  ·  STAKES UP TO 5000", {board.centre().x, 672},
             coloured(type::caption, colour::ivory));
    return svg.finish();
}

// Serves both the cards on the board and the larger ones in the result clip, so badge and name are
// placed from the corners of box and not at fixed points.
void draw_card(Svg& svg, Rect box, int index) {
    svg.rect(box, card_corner,
             svg.vertical({{0, colour::white}, {0.3, colour::ivory}, {1, Colour{0xEED9A6}}}),
             {brass(svg), 3.5});
    const Point badge{box.x + 23, box.y + 23};
    svg.circle(badge, 18, darker(cloth, 0.3), {brass(svg), 2})
        .text(std::to_string(index + 1), badge, sized(type::label, 21));
    svg.text(name_of(index), {box.right() - 12, box.y + 18},
             aligned(coloured(type::caption, darker(cloth, 0.3)), Align::right));
}

void add_card(Node& screen, int index) {
    Svg svg(card.grown(10));
    draw_shadow(svg, card, card_corner);
    draw_card(svg, card, index);
    draw_well(svg, stake_box);

    Clip& position =
        screen.add<Clip>("titli_bet" + std::to_string(index),
                         lamp_reel(glowing_frame(card, card_corner, lighter(tone::green, 0.15))));
    position.position = card_place(index);
    position.drawing = svg.finish();
    make_pressable(position, card, card_corner);
    // The picture ends at y = -7 + 73 = 66, just above the stake box at 67.
    add_picture(position, animal(index, Rect::around({0, -7}, 146, 146)));
    // Belongs to the screen, so the box is shifted from card to screen coordinates.
    screen.add<Text>("bet_txt" + std::to_string(index), stake_box.moved(position.position),
                     coloured(type::figure, colour::glow));
}

void add_result_clip(Node& screen) {
    constexpr Rect box{-130, -170, 260, 276};
    Reel reel;
    for (int index = 0; index < std::ssize(titli_pictures); ++index) {
        Svg svg(box.grown(4));
        draw_card(svg, box, index);
        reel.looks.push_back({svg.finish()});
    }
    Clip& result = screen.add<Clip>("titli_result_clip", std::move(reel));
    result.visible = false;
    result.drawing = glowing_frame(box, card_corner, colour::glow);
    // The looks hold just the card; the animal is a child node shown on a single look, index 0 on
    // look 1. The reel has to be in place first, because the loop takes its count from it.
    for (int index = 0; index < result.look_count(); ++index) {
        result.show_only_on(add_picture(result, animal(index, Rect::around({0, -24}, 224, 224))), index + 1,
                            index + 1);
    }
}

// Stopped, it shows whatever multiplier the game writes; playing, it flickers through a few.
void add_bonus_window(Node& screen) {
    constexpr Rect box = Rect::centred(170, 68);
    constexpr int frames_per_figure = 3;
    constexpr TextStyle style = coloured(type::display, colour::glow);
    // Look 1 has a label and no drawing, which leaves the window free for the text. The four
    // figures fill looks 2 to 13, three looks each, and the loop returns to look 2, so the empty
    // look stays out of the flicker.
    Reel reel{{{.label = "b"}}, 2};
    for (const char* figure : {"1x", "2x", "3x", "4x"}) {
        reel.looks.insert(reel.looks.end(), frames_per_figure,
                          {Svg(box).text(figure, {}, style, {colour::glow, 0.7}).finish()});
    }
    Svg frame(box.grown(16));
    draw_panel(frame, box, tone::red);

    Clip& window = screen.add<Clip>("titli_bonus_window", std::move(reel));
    window.visible = false;
    window.drawing = frame.finish();
    // Ties the text to look 1; without this it would show together with the flickering figures.
    window.show_only_on(window.add<Text>("txt", box.grown(-12), style), 1, 1);
}

void add_cheergirl(Node& screen) {
    constexpr int poses = 4;
    constexpr int frames_per_pose = 8;
    Reel reel;
    for (int pose = 1; pose <= poses; ++pose) {
        // Inserts eight copies of one look, so a pose holds for eight steps; four poses make 32
        // looks.
        reel.looks.insert(reel.looks.end(), frames_per_pose,
                          {picture("titli/cheergirl_" + std::to_string(pose), Rect::centred(336, 448))});
    }
    Clip& girl = screen.add<Clip>("titli_cheergirl", std::move(reel));
    girl.position = board.centre();
    girl.visible = false;
}

void add_dimmer(Node& screen) {
    Node& dimmer = screen.add("titli_fade_bg");
    // Drawn in screen coordinates, so the node needs no position of its own.
    dimmer.drawing = Svg(board).rect(board, 18, {colour::night, 0.8}).finish();
    dimmer.hit_area = board;
    dimmer.visible = false;
}

void add_controls(Node& screen) {
    const auto add_group = [&](const char* name, double x, const char* label) {
        add_lamp_button(screen, name, Rect::around({x, groups_y}, 206, 56), label, tone::blue);
    };
    // Half the button width of 206 is 103, so the outer buttons line up with the board's edges.
    // The inner pair leaves a gap in the middle for a butterfly.
    add_group("titli_upper", board.x + 103, "UPPER  1–6");
    add_group("titli_lower", board.x + 325, "LOWER  7–12");
    add_group("titli_odd", board.right() - 325, "ODD");
    add_group("titli_even", board.right() - 103, "EVEN");

    constexpr double y = bottom_rail.y + 12;
    add_coin_row(screen, "titli_coin_", titli_coins, {54, y + 26}, 78);
    add_lamp_button(screen, "titli_cancel_spc", {740, y, 184, 52}, "CANCEL LAST", tone::red);
    add_lamp_button(screen, "titli_cancel_bet", {938, y, 184, 52}, "CANCEL ALL", tone::red);
    add_lamp_button(screen, "titli_bet_ok_btn", {1136, y, 214, 52}, "BET OK", tone::green);
    add_button(screen, "titli_exit_btn", {clock_box.x, board.bottom() - 52, clock_box.width, 52}, "LOBBY",
               tone::slate);
}

}  // namespace

void lay_out_titli_sorat(Node& screen) {
    screen.drawing = backdrop();
    add_scoreboard(screen,
                   {"titli_total_bet_txt", "titli_total_won_txt", "titli_balance_txt", "close_titli"});
    add_message_line(screen, "titli_info_txt", {230, 10, 526, 44});
    add_readout(screen, "titli_time_txt", clock_box, "TIME", type::display);
    add_warning_blink(screen, "titli_time_blink", clock_box);
    for (int slot = 0; slot < 10; ++slot) {
        screen.add<Text>("hist_" + std::to_string(slot), Rect::around(history_place(slot), 56, 34),
                         type::figure);
    }

    add_picture(screen, picture("titli/butterfly", Rect::centred(100, 80)), {board.centre().x, groups_y + 4});
    // The two butterflies lean opposite ways; the 300 in the test has to stay between their two
    // heights.
    for (const double y : {270.0, 410.0}) {
        add_picture(screen, picture("titli/butterfly", Rect::centred(90, 72)), {clock_box.centre().x, y})
            .rotation = y < 300 ? 18 : -14;
    }

    for (int index = 0; index < std::ssize(titli_pictures); ++index) add_card(screen, index);
    add_controls(screen);
    add_dimmer(screen);
    add_cheergirl(screen);
    add_result_clip(screen);
    add_bonus_window(screen);
    screen
        .add<Text>("titli_you_won_txt", Rect::around({board.centre().x, 164}, 900, 90),
                   sized(coloured(type::heading, colour::glow), 68))
        .visible = false;
}

}  // namespace quorvel::artwork
