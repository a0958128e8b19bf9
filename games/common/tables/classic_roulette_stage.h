#pragma once

#include <array>
#include <span>
#include <string_view>

#include "games/common/tables/roulette_numbers.h"

// Where the classic roulettes' artwork and their animations must agree.

namespace quorvel {

struct ClassicWheel {
    std::span<const int> pockets;
    double zero_angle;   ///< of the middle of the zero's pocket, in degrees on the wheel
    double ball_radius;  ///< of the circle that the ball runs on, in the wheel's own units
};

inline constexpr ClassicWheel fun_roulette_wheel{double_zero_wheel, 252, 190};
inline constexpr ClassicWheel european_roulette_wheel{single_zero_wheel, 321, 100};

inline constexpr std::array fun_roulette_coins{1, 5, 10, 50, 100, 500, 1000, 5000};
inline constexpr std::array european_roulette_coins{1, 5, 10, 25, 50, 100, 500, 1000};

/// Fun Roulette's two layouts. It is entered in the small one; the big view enlarges the table over the
/// wheel.
namespace fun_layout {

struct Pair {
    double x, y;
};

struct Mover {
    std::string_view name;
    Pair small, big;
};

inline constexpr std::array movers{
    Mover{"roulette_table", {702.2, 573.45}, {702.2, 473.45}},
    Mover{"roulette_cancel_spc", {173, 406.55}, {505.2, 691.2}},
    Mover{"roulette_cancel_bet", {1175.5, 406.55}, {884.95, 691.2}},
    Mover{"roulWheelZoom", {1181.45, 290.95}, {180, 272}},
    Mover{"roulette_bet_ok_btn", {1274.25, 351.4}, {1190.95, 275}},
    Mover{"roulette_coin_1", {56, 298}, {612, 137}},
    Mover{"roulette_coin_5", {147, 298}, {692, 137}},
    Mover{"roulette_coin_10", {240, 298}, {772, 137}},
    Mover{"roulette_coin_50", {331, 298}, {535, 195}},
    Mover{"roulette_coin_100", {56, 351}, {606, 195}},
    Mover{"roulette_coin_500", {147, 351}, {677, 195}},
    Mover{"roulette_coin_1000", {240, 351}, {748, 195}},
    Mover{"roulette_coin_5000", {331, 351}, {819, 195}},
};

inline constexpr Pair small_table_scale{0.956, 0.942};
inline constexpr Pair big_table_scale{0.95, 1.25};

inline constexpr Pair resting_wheel_place{672.6, 176};
inline constexpr Pair resting_wheel_scale{0.544, 0.31};
inline constexpr Pair returning_wheel_scale{0.55, 0.3};
inline constexpr Pair spinning_wheel_place{672.6, 250};
inline constexpr Pair spinning_wheel_scale{0.95, 0.6};

}  // namespace fun_layout
}  // namespace quorvel
