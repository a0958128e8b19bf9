#pragma once

#include <array>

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

inline constexpr std::array triple_chance_coins{2, 5, 10, 20, 50, 100, 500, 1000};
inline constexpr std::array double_random_picks{5, 10, 15, 20, 25, 50, 75};
inline constexpr std::array triple_random_picks{5, 10, 15, 20, 25, 50, 100};

/// For the hundreds, the tens and the units wheel: the rotation in degrees at which it shows each digit.
inline constexpr std::array<std::array<double, 10>, 3> last_posArr{{
    {1152, 1224, 1296, 1368, 1440, 1188, 1116, 1404, 1332, 1260},
    {-972, -900, -828, -756, -1044, -936, -1008, -1080, -792, -864},
    {1260, 1332, 1404, 1116, 1188, 1296, 1224, 1152, 1440, 1368},
}};

inline constexpr int still_inner_wheel_look = 27;
inline constexpr int triple_history_slots = 6;
inline constexpr int play_slip_rows = 8;

}  // namespace quorvel
