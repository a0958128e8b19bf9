/*
 * Turns lists of numbers and position names into shortcuts that hold indexes into a given table.
 * The number bets take five straights each, while the sections mostly use splits to cover their
 * numbers with fewer coins. As the indexes differ between the two tables, "pt0" being 2 on one and
 * 3 on the other, a list fits only the table it was built from.
 */
#include "games/common/tables/neighbour_bets.h"

#include <array>

#include "games/common/tables/roulette_numbers.h"

namespace quorvel {
namespace {

// Each number with its two neighbours on either side of the single-zero wheel, in placing order.
constexpr std::array<std::array<int, 5>, 37> number_rows{{
    {0, 3, 15, 26, 32},  {1, 33, 16, 14, 20},  {2, 25, 17, 4, 21},  {3, 0, 26, 35, 12},  {4, 21, 2, 15, 19},
    {5, 16, 24, 10, 23}, {6, 27, 13, 17, 34},  {7, 29, 18, 12, 28}, {8, 10, 23, 11, 30}, {9, 31, 14, 18, 22},
    {10, 23, 8, 24, 5},  {11, 30, 8, 13, 36},  {12, 28, 7, 3, 35},  {13, 36, 11, 6, 27}, {14, 20, 1, 9, 31},
    {15, 19, 4, 0, 32},  {16, 24, 5, 1, 33},   {17, 34, 6, 2, 25},  {18, 22, 9, 7, 29},  {19, 4, 21, 32, 15},
    {20, 1, 33, 14, 31}, {21, 2, 25, 19, 4},   {22, 9, 31, 29, 18}, {23, 30, 8, 5, 10},  {24, 5, 10, 33, 16},
    {25, 17, 34, 21, 2}, {26, 0, 32, 3, 35},   {27, 13, 36, 6, 34}, {28, 7, 29, 12, 35}, {29, 18, 22, 7, 28},
    {30, 8, 23, 11, 36}, {31, 14, 20, 9, 22},  {32, 15, 19, 0, 26}, {33, 16, 24, 1, 20}, {34, 6, 27, 17, 25},
    {35, 12, 28, 3, 26}, {36, 11, 30, 13, 27},
}};

}  // namespace

std::vector<NeighbourBet> neighbour_bets(const BetTable& table) {
    std::vector<NeighbourBet> bets;
    for (const auto& row : number_rows) {
        // The row starts with the bet's own number, which names the bet and is also served first.
        NeighbourBet bet{"nb" + std::to_string(row.front()), {row.begin(), row.end()}, {}};
        for (const int number : row) bet.BetPoints.push_back(table.index_of("pt" + std::to_string(number)));
        bets.push_back(std::move(bet));
    }

    // The names must exist on the table, because index_of merely asserts that it finds them. Their
    // order is kept as the placing order.
    const auto add_section = [&](const char* name, std::vector<int> numbers,
                                 std::initializer_list<const char*> points) {
        NeighbourBet bet{name, std::move(numbers), {}};
        for (const char* point : points) bet.BetPoints.push_back(table.index_of(point));
        bets.push_back(std::move(bet));
    };
    // Only the single-zero table has a split of 0 and 3; with two zeros, 0 is paired with 37
    // instead.
    const char* zero_split = table.number_count() > double_zero ? "split_0_37" : "split_0_3";
    // Six splits cover the twelve numbers, one coin for two numbers.
    add_section("nb_tier", {33, 16, 24, 5, 10, 23, 8, 30, 11, 36, 13, 27},
                {"split_5_8", "split_10_11", "split_13_16", "split_23_24", "split_27_30", "split_33_36"});
    // 17 lies in two of the splits, so five coins cover eight numbers and 17 wins on two of them.
    add_section("nb_orphelins", {1, 20, 14, 31, 9, 6, 34, 17},
                {"pt1", "split_6_9", "split_14_17", "split_17_20", "split_31_34"});
    add_section("nb_voisins", {22, 18, 29, 7, 28, 25, 2, 21, 4, 19},
                {"split_4_7", "split_18_21", "split_19_22", "split_25_28", "pt29", "pt2"});
    add_section("nb_zerospiel", {12, 35, 3, 26, 0, 32, 15},
                {zero_split, "split_12_15", "pt26", "split_32_35"});
    return bets;
}

}  // namespace quorvel
