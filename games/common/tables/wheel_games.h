#pragma once

#include <array>
#include <string_view>

// Where the wheel games' artwork and their rules must agree.

namespace quorvel {

inline constexpr int fun_target_numbers = 10;
inline constexpr std::array fun_target_coins{1, 5, 10, 50, 100, 500, 1000, 5000};

/// For each result, the wheel's rotation in degrees at the start of the spin, and at rest under the pointer.
inline constexpr std::array<double, fun_target_numbers> fortune_wheelArray{27,  351, 315, 279, 243,
                                                                           207, 171, 135, 99,  63};
inline constexpr std::array<double, fun_target_numbers> fortune_lastpositionArray{39,   3,    -33, -69, -105,
                                                                                  -141, -177, 147, 111, 75};

namespace fun_target_look {
inline constexpr int joker_centre = 3;
inline constexpr int plain_centre = 13;
inline constexpr int still_stars = 29;
}  // namespace fun_target_look

/// In the order of their indexes on the wire; the player sees them numbered from 1.
inline constexpr std::array<std::string_view, 12> titli_pictures{
    "lion", "bird", "cat", "koel", "crow", "goat", "rooster", "horse", "dog", "cow", "monkey", "elephant"};
inline constexpr std::array titli_coins{2, 5, 10, 20, 50, 100, 500, 1000};

}  // namespace quorvel
