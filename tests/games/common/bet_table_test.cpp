/*
 * Pins down the roulette bet tables: which index each wire key has, which positions a number wins,
 * and which positions a neighbour bet stakes. The single-zero and double-zero tables are checked
 * side by side because an index means different positions in the two. The neighbour test builds
 * its expectation from the wheel's order and looks the indices up in the table.
 */
#include "games/common/tables/bet_table.h"

#include <gmock/gmock.h>

#include "games/common/tables/neighbour_bets.h"
#include "games/common/tables/roulette_numbers.h"

namespace quorvel {
namespace {

using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

// Collects position names by searching each position's list of numbers, so the result is in table
// order; the callers compare it without regard to order.
std::vector<std::string> winners_on(const BetTable& table, int number) {
    std::vector<std::string> names;
    for (const BetPosition& position : table.positions()) {
        if (std::ranges::count(position.numbers, number) > 0) names.push_back(position.name);
    }
    return names;
}

// The index of a position is its place in the list of stakes sent to the server, so inserting or
// reordering positions breaks the exchange. From split_1_2 on, the double-zero table runs four
// places ahead: it has one more trio, pt00 and two more splits. For example, split_17_20 is at 82
// and at 86.
TEST(BetTable, TheOrderAndKeysAreTheWireFormat) {
    constexpr int none = -1;
    const struct {
        const char* key;
        int single_zero;
        int double_zero;
    } cases[] = {
        {"trio_1_value", 0, 0},
        {"trio_3_value", none, 2},
        {"pt0_value", 2, 3},
        {"pt36_value", 38, 39},
        {"pt00_value", none, 40},
        {"split_0_1_value", 39, 41},
        {"split_0_3_value", 41, none},
        {"split_2_00_value", none, 43},
        {"split_3_00_value", none, 44},
        {"split_0_00_value", none, 45},
        {"split_1_2_value", 42, 46},
        {"split_35_36_value", 65, 69},
        {"split_1_4_value", 66, 70},
        {"split_17_20_value", 82, 86},
        {"split_33_36_value", 98, 102},
        {"corner_1_2_4_5_value", 99, 103},
        {"corner_32_33_35_36_value", 120, 124},
        {"street_1_value", 121, 125},
        {"line_1_value", 133, 137},
        {"column_1_value", 144, 148},
        {"twelve_1_value", 147, 151},
        {"first_1to18_value", 150, 154},
        {"odd_value", 152, 156},
        {"black_value", 155, 159},
    };
    // Searches by wire key, not by name, and gives -1 for a key that the table lacks, which is
    // what `none` in the cases expects.
    const auto index_of = [&](const BetTable& table, const std::string& key) {
        const auto found = std::ranges::find(table.positions(), key, &BetPosition::wire_key);
        return found == table.positions().end() ? none : found - table.positions().begin();
    };
    for (const auto& [key, single_zero, double_zero] : cases) {
        EXPECT_EQ(index_of(BetTable::single_zero(), key), single_zero) << key;
        EXPECT_EQ(index_of(BetTable::with_double_zero(), key), double_zero) << key;
    }
}

TEST(BetTable, ANumberWinsExactlyThePositionsThatCoverIt) {
    EXPECT_THAT(winners_on(BetTable::single_zero(), 0),
                UnorderedElementsAre("pt0", "split_0_1", "split_0_2", "split_0_3", "trio_1", "trio_2"));
    // Names write the double zero as 37 where the wire keys write 00: the position pt37 has the
    // key pt00_value.
    EXPECT_THAT(winners_on(BetTable::with_double_zero(), double_zero),
                UnorderedElementsAre("pt37", "split_2_37", "split_3_37", "split_0_37", "trio_2", "trio_3"));
    // 18 lies at the edge of the layout, in the third column, so it has three splits and two
    // corners where a number in the middle column has more.
    EXPECT_THAT(winners_on(BetTable::single_zero(), 18),
                UnorderedElementsAreArray({"pt18", "split_17_18", "split_15_18", "split_18_21",
                                           "corner_14_15_17_18", "corner_17_18_20_21", "street_6", "line_5",
                                           "line_6", "column_3", "twelve_2", "first_1to18", "even", "red"}));
}

// A neighbour bet covers a pocket and the two on either side of it. The bets are indexed by the
// number itself, not by its place on the wheel.
TEST(BetTable, ANumberBetStakesItsStretchOfTheWheel) {
    const BetTable& table = BetTable::single_zero();
    const auto bets = neighbour_bets(table);
    const int pockets = std::ssize(single_zero_wheel);
    for (int place = 0; place < pockets; ++place) {
        std::vector<int> expected;
        for (int step = -2; step <= 2; ++step) {
            // Adding `pockets` keeps the remainder from going negative at the seam: place 0 with
            // step -2 gives pockets - 2, the last pocket but one.
            expected.push_back(
                table.index_of("pt" + std::to_string(single_zero_wheel[(place + step + pockets) % pockets])));
        }
        EXPECT_THAT(bets[single_zero_wheel[place]].BetPoints, UnorderedElementsAreArray(expected));
    }
}

}  // namespace
}  // namespace quorvel
