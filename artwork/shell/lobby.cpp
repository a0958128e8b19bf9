/*
 * Builds the lobby screen on a given node: a backdrop with two rails, the player's name and
 * balance, a tile for each game, and the panel for changing the password. The tiles come from one
 * table, which add_tiles spreads over two rows and add_tile turns into pressable nodes. The code
 * only lays things out; what a press does is not decided here. The password panel is added last,
 * after everything it has to cover.
 */
#include <array>

#include "artwork/embedded_files.h"
#include "artwork/kit/buttons.h"
#include "artwork/kit/fittings.h"
#include "artwork/shell/password_form.h"
#include "artwork/shell/screens.h"

namespace quorvel::artwork {
namespace {

struct Tile {
    // The name the tile's node gets, while `picture` is the file's name under "lobby/"; the two
    // are independent of each other.
    const char* name;
    const char* picture;
    const char* title;
    const char* subtitle;
    Colour felt;
};

// The order here is the order on the screen, left to right, with the first tiles_in_first_row
// entries in the upper row and the rest below.
constexpr std::array tiles{
    Tile{"Pellam_FunRoulette", "fun_roulette", "Fun Roulette", "DOUBLE ZERO", felt::fun_roulette},
    Tile{"PellamEuropeanRoulette_icon", "european_roulette", "European Roulette", "SINGLE ZERO",
         felt::european_roulette},
    Tile{"greenRoulette_icon", "green_roulette", "Green Roulette", "80 SECOND ROUNDS", felt::green_roulette},
    Tile{"blueRoulette_icon", "blue_roulette", "Blue Roulette", "60 SECOND ROUNDS", felt::blue_roulette},
    Tile{"Pellam_FunTarget", "fun_target", "Fun Target", "TEN NUMBERS", felt::fun_target},
    Tile{"Pellam_Sorat", "titli_sorat", "Titli Sorat", "TWELVE PICTURES", felt::titli_sorat},
    Tile{"Pellam_TripleChance", "triple_chance", "Triple Chance", "THREE WHEELS", felt::triple_chance},
    Tile{"Pellam_andarbahar", "andar_bahar", "Andar Bahar", "COMING SOON", tone::slate},
    Tile{"Pellam_dragonTiger", "dragon_tiger", "Dragon Tiger", "COMING SOON", tone::slate},
};
constexpr int tiles_in_first_row = 4;

constexpr Rect top_rail{0, -2, stage_area.width, 84};
constexpr Rect bottom_rail{0, 700, stage_area.width, 70};

// The box is centred on the node's own origin, and only `position` moves it to `centre`. Its
// height follows from its width: at 256 wide the picture is 240 by 150, and the tile is 8 + 150 +
// 66 = 224 high.
void add_tile(Node& screen, const Tile& tile, Point centre, double width) {
    constexpr double border = 8;
    constexpr double caption_height = 66;
    constexpr double corner_radius = 18;
    const double picture_width = width - 2 * border;
    const double picture_height = picture_width * 150 / 240;
    const Rect box = Rect::centred(width, border + picture_height + caption_height);
    const Rect window{box.x + border, box.y + border, picture_width, picture_height};

    Svg svg(box.grown(14));
    draw_halo(svg, box, corner_radius, colour::black, 13, 0.55);
    svg.rect(box, corner_radius, svg.vertical({{0, darker(tile.felt, 0.35)}, {1, darker(tile.felt, 0.66)}}),
             {brass(svg), 3});
    draw_title(svg, tile.title, {0, window.bottom() + 23}, sized(type::heading, type::figure.size));
    svg.text(tile.subtitle, {0, window.bottom() + 48}, coloured(type::caption, colour::muted));

    Node& button = screen.add(tile.name);
    button.position = centre;
    button.drawing = svg.finish();
    make_pressable(button, box, corner_radius);
    // Of the same size as the normal drawing, so that the two lie exactly over each other.
    Svg lit(box.grown(14));
    draw_halo(lit, box, corner_radius, colour::glow, 13, 0.9);
    button.over_drawing = lit.rect(box, corner_radius, {colour::white, 0.08}).finish();
    add_picture(button, picture(std::string("lobby/") + tile.picture, window));
}

void add_tiles(Node& screen) {
    constexpr double left = 35;
    constexpr double gap = 22;
    for (int i = 0; i < std::ssize(tiles); ++i) {
        const bool first_row = i < tiles_in_first_row;
        const int count = first_row ? tiles_in_first_row : std::ssize(tiles) - tiles_in_first_row;
        const int column = first_row ? i : i - tiles_in_first_row;
        // Each row fills the stage between its margins, so a row with fewer tiles has wider ones.
        // On a stage 1366 wide, four tiles get (1366 - 70 - 66) / 4 = 307.5 each and five get
        // (1366 - 70 - 88) / 5 = 241.6.
        const double width = (stage_area.width - 2 * left - (count - 1) * gap) / count;
        add_tile(screen, tiles[i], {left + column * (width + gap) + width / 2, first_row ? 262.0 : 542.0},
                 width);
    }
}

Drawing backdrop() {
    Svg svg(stage_area);
    draw_felt(svg, felt::house);
    draw_rail(svg, top_rail);
    draw_rail(svg, bottom_rail);
    // Starts just right of the emblem, which lay_out_lobby puts at 64 with a width of 62, so it
    // ends at 95.
    draw_title(svg, "QUORVEL", {104, 41}, aligned(type::heading, Align::left));
    svg.text("For Amusement Only No Cash Value", {35, 735}, aligned(type::body, Align::left));
    return svg.finish();
}

}  // namespace

void lay_out_lobby(Node& screen) {
    screen.drawing = backdrop();
    add_picture(screen, picture("emblem", Rect::centred(62, 62)), {64, 41});
    screen.add<Text>("user_name_txt", Rect{376, 20, 614, 42}, type::figure);
    add_readout(screen, "balance_txt", {1125, 12, 206, 57}, "BALANCE");
    // Not where the games have their exit, or a double click on that would end the program.
    add_button(screen, "closeFromLobby", {1003, 17, 104, 48}, "QUIT", tone::red);

    add_tiles(screen);
    screen.add<Text>("error_txt", Rect{350, 714, 666, 42}, coloured(type::figure, colour::glow));
    add_button(screen, "Btn_ChangePassword", {1091, 712, 240, 46}, "CHANGE PASSWORD", tone::slate);

    // The overlay and the form must get the same box, because the form measures its fields from
    // the box's edges.
    constexpr Rect box = Rect::around(stage_area.centre(), password_panel_width, password_panel_height);
    lay_out_password_form(add_overlay(screen, "changePwd_bg", box, felt::house, "Change Password"), box);
}

}  // namespace quorvel::artwork
