#pragma once

#include <string>
#include <vector>

#include "games/common/tables/bet_table.h"

namespace quorvel {

/// A shortcut that puts one coin on each of several bet positions.
struct NeighbourBet {
    std::string name;             ///< of its button on the neighbour panel
    std::vector<int> Neighbours;  ///< the numbers of its stretch of the wheel
    std::vector<int> BetPoints;  ///< positions of the table; the first are served first when points run short
};

/// The 37 number bets in number order, then tier, orphelins, voisins and the zero game.
std::vector<NeighbourBet> neighbour_bets(const BetTable& table);

}  // namespace quorvel
