#pragma once

namespace quorvel {

/// A kind of Triple Chance cell. It wins when the result ends in the cell's digits.
struct CellKind {
    int digits;
    int count;
    double maxvalue;  ///< the stake cap
    double winvalue;  ///< the win per point of stake
};

inline constexpr CellKind single_cell{.digits = 1, .count = 10, .maxvalue = 10000, .winvalue = 9};
inline constexpr CellKind double_cell{.digits = 2, .count = 100, .maxvalue = 1000, .winvalue = 90};
inline constexpr CellKind triple_cell{.digits = 3, .count = 1000, .maxvalue = 100, .winvalue = 900};

}  // namespace quorvel
