#pragma once

#include "artwork/kit/palette.h"
#include "games/common/tables/bet_table.h"
#include "games/common/tables/roulette_numbers.h"
#include "platform/node.h"

namespace quorvel::artwork {

struct TableLayout {
    Rect box;  ///< in the parent's units; the frame adds 5 around it
    double zero_width;
    double outside_height;  ///< of the row of dozens, and of the row of even chances
    Colour felt;
    double coin_flattening = 1;  ///< the height scale of the coins, for a table that is itself stretched
};

/// The cloth, and on it a clip for each bet position, standing where its coin goes: look 1 normal, look 2
/// lit.
void add_bet_table(Node& parent, const BetTable& table, const TableLayout& layout);

/// A hidden frame the size of a number's cell, to be put at the winning number's place.
Node& add_result_marker(Node& parent, std::string name, double width, double height);

/// The coin on a bet position, with its text `txt` and a look for each band of stakes, for showing at
/// `scale`.
std::shared_ptr<Node> make_table_coin(double scale);

Colour paint_of(PocketColour pocket);

}  // namespace quorvel::artwork
