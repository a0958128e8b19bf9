/*
 * Gives the roulette code one numbering of the results, with a colour and a label for each number
 * and the order of the pockets on both wheels. In the wheel arrays the index is the place on the
 * wheel and the value is the number.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string>

namespace quorvel {

/// 00 is this number everywhere but in its label and in the start answer's keys.
inline constexpr int double_zero = 37;

enum class PocketColour { green, red, black };

constexpr PocketColour colour_of(int number) {
    // Must stay in ascending order for the binary search.
    constexpr std::array reds{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    // The zeros are sorted out first, as whatever is not in the list of reds comes out black.
    if (number == 0 || number == double_zero) return PocketColour::green;
    return std::ranges::binary_search(reds, number) ? PocketColour::red : PocketColour::black;
}

inline std::string label_of(int number) {
    return number == double_zero ? "00" : std::to_string(number);
}

// The pockets, clockwise.
inline constexpr std::array<int, 37> single_zero_wheel{0,  32, 15, 19, 4,  21, 2,  25, 17, 34, 6, 27, 13,
                                                       36, 11, 30, 8,  23, 10, 5,  24, 16, 33, 1, 20, 14,
                                                       31, 9,  22, 18, 29, 7,  28, 12, 35, 3,  26};
// 37 stands at index 19 of 38, straight across from 0.
inline constexpr std::array<int, 38> double_zero_wheel{0,  28, 9,  26, 30, 11, 7,  20, 32, 17, 5,  22, 34,
                                                       15, 3,  24, 36, 13, 1,  37, 27, 10, 25, 29, 12, 8,
                                                       19, 31, 18, 6,  21, 33, 16, 4,  23, 35, 14, 2};

}  // namespace quorvel
