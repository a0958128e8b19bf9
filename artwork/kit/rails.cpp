#include "artwork/kit/rails.h"

#include "artwork/kit/buttons.h"
#include "artwork/kit/fittings.h"

namespace quorvel::artwork {

void draw_top_rail(Svg& backdrop, std::string_view title, double indent) {
    draw_rail(backdrop, top_rail);
    draw_title(backdrop, title, {indent, top_rail.centre().y}, aligned(type::heading, Align::left));
}

void add_scoreboard(Node& screen, const Scoreboard& names) {
    add_readout(screen, names.total_bet, {770, 6, 146, 52}, "TOTAL BET");
    // Wide enough for a win of eight digits with its words, and a balance of eight digits and two decimals.
    add_readout(screen, names.total_won, {926, 6, 166, 52}, "WIN", coloured(type::figure, colour::glow));
    add_readout(screen, names.balance, {1102, 6, 184, 52}, "BALANCE");
    add_close_button(screen, names.exit, {1326, top_rail.centre().y});
}

}  // namespace quorvel::artwork
