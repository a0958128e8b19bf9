#pragma once

#include <string>

#include "games/common/tables/triple_chance_board.h"
#include "platform/number_text.h"

// The cells are numbered through: the singles, the doubles, then the triples.

namespace quorvel::triple_chance {

inline constexpr int first_single = 0;
inline constexpr int first_double = first_single + single_cell.count;
inline constexpr int first_triple = first_double + double_cell.count;
inline constexpr int cell_count = first_triple + triple_cell.count;

inline constexpr int window_side = 10;
inline constexpr int window_size = window_side * window_side;
inline constexpr int triple_windows = triple_cell.count / window_size;

constexpr const CellKind& kind_of(int cell) {
    if (cell < first_double) return single_cell;
    return cell < first_triple ? double_cell : triple_cell;
}

/// The digits that a cell stands for: "7", "07", "007".
inline std::string string_no(int cell) {
    const int first = cell < first_double ? first_single : cell < first_triple ? first_double : first_triple;
    return zero_padded(cell - first, kind_of(cell).digits);
}

}  // namespace quorvel::triple_chance
