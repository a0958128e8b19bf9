/*
 * Builds the roulette bet positions, each with the numbers it wins on, and works out what stakes
 * on them would pay. The constructor appends the zero bets and straights, then the inside bets,
 * then the outside bets. A position is known by its index in that list, and win_values pairs
 * stakes with positions by it, so moving an add call renumbers the positions between its old and
 * new place.
 */
#include "games/common/tables/bet_table.h"

#include <algorithm>
#include <cassert>

#include "games/common/tables/roulette_numbers.h"

namespace quorvel {
namespace {

constexpr int highest_number = 36;
constexpr int streets = 12;

// Tries 1 to 36 only, so the zeros stay out of these lists; otherwise the test for "even" would
// let 0 in.
std::vector<int> numbers_where(auto wins) {
    std::vector<int> numbers;
    for (int n = 1; n <= highest_number; ++n) {
        if (wins(n)) numbers.push_back(n);
    }
    return numbers;
}

std::vector<int> numbers_between(int first, int last) {
    return numbers_where([=](int n) { return n >= first && n <= last; });
}

std::string numbered(const char* stem, int number) {
    return stem + std::to_string(number);
}

}  // namespace

// A final 37 becomes 00: "split_2_37" gives "split_2_00_value", while "pt36" gives "pt36_value".
std::string BetPosition::wire_key() const {
    return (name.ends_with("37") ? name.substr(0, name.size() - 2) + "00" : name) + "_value";
}

// A straight returns 36, a split 18, a dozen 3 and an even chance 2.
double classic_payout(const BetPosition& position) {
    return 36.0 / position.numbers.size();
}

// Straights, splits and corners share out 35 instead of 36, giving 35, 17.5 and 8.75; trios,
// streets and the rest keep the classic return.
double timed_payout(const BetPosition& position) {
    const BetKind kind = position.kind;
    const bool pays_short = kind == BetKind::straight || kind == BetKind::split || kind == BetKind::corner;
    return pays_short ? 35.0 / position.numbers.size() : classic_payout(position);
}

const BetTable& BetTable::single_zero() {
    static const BetTable table(highest_number + 1);
    return table;
}

const BetTable& BetTable::with_double_zero() {
    static const BetTable table(double_zero + 1);
    return table;
}

BetTable::BetTable(int number_count) : number_count_(number_count) {
    add_zero_bets_and_straights();
    add_inside_bets();
    add_outside_bets();
}

int BetTable::index_of(std::string_view name) const {
    const auto found = std::ranges::find(positions_, name, &BetPosition::name);
    assert(found != positions_.end());
    return static_cast<int>(found - positions_.begin());
}

// With classic payouts, 10 on "pt5" and 10 on "odd" give 360 + 20 = 380 for result 5, 20 for the
// other odd numbers and 0 elsewhere.
std::vector<double> BetTable::win_values(std::span<const double> stakes, PayoutFactor factor) const {
    assert(stakes.size() == positions_.size());
    std::vector<double> values(number_count_);
    for (int i = 0; i < size(); ++i) {
        for (const int number : positions_[i].numbers) values[number] += stakes[i] * factor(positions_[i]);
    }
    return values;
}

void BetTable::add(BetKind kind, std::string name, std::vector<int> numbers) {
    positions_.push_back({std::move(name), kind, std::move(numbers)});
}

// Serves splits and corners alone, since any kind but split is named "corner". The numbers go into
// the name in the order given, so {2, 37} must be passed that way round to be found as
// "split_2_37".
void BetTable::add_named_for_numbers(BetKind kind, std::vector<int> numbers) {
    std::string name = kind == BetKind::split ? "split" : "corner";
    for (const int number : numbers) name += numbered("_", number);
    add(kind, std::move(name), std::move(numbers));
}

void BetTable::add_zero_bets_and_straights() {
    // The counts are 37 and 38, so this holds for the second table alone. Its extra trio puts
    // "pt0" at index 3 instead of 2.
    const bool two_zeros = number_count_ > double_zero;
    add(BetKind::trio, "trio_1", {0, 1, 2});
    add(BetKind::trio, "trio_2", {0, 2, two_zeros ? double_zero : 3});
    if (two_zeros) add(BetKind::trio, "trio_3", {2, 3, double_zero});

    for (int n = 0; n < number_count_; ++n) add(BetKind::straight, numbered("pt", n), {n});

    add_named_for_numbers(BetKind::split, {0, 1});
    add_named_for_numbers(BetKind::split, {0, 2});
    if (two_zeros) {
        for (const int n : {2, 3, 0}) add_named_for_numbers(BetKind::split, {n, double_zero});
    } else {
        add_named_for_numbers(BetKind::split, {0, 3});
    }
}

void BetTable::add_inside_bets() {
    for (int n = 1; n < highest_number; ++n) {
        // A multiple of 3 ends its row of three, so 3 and 4 are not side by side and get no split.
        if (n % 3 != 0) add_named_for_numbers(BetKind::split, {n, n + 1});
    }
    for (int column = 1; column <= 3; ++column) {
        for (int n = column; n + 3 <= highest_number; n += 3) {
            add_named_for_numbers(BetKind::split, {n, n + 3});
        }
    }
    // n is the corner's lowest number; the last corner is 32, 33, 35, 36.
    for (int n = 1; n + 4 <= highest_number; ++n) {
        if (n % 3 != 0) add_named_for_numbers(BetKind::corner, {n, n + 1, n + 3, n + 4});
    }
    for (int k = 1; k <= streets; ++k) {
        add(BetKind::street, numbered("street_", k), numbers_between(3 * k - 2, 3 * k));
    }
    // A line joins street k to the next one, so there is one fewer than there are streets; line_11
    // covers 31 to 36.
    for (int k = 1; k < streets; ++k) {
        add(BetKind::line, numbered("line_", k), numbers_between(3 * k - 2, 3 * k + 3));
    }
}

void BetTable::add_outside_bets() {
    for (int k = 1; k <= 3; ++k) {
        // k % 3 turns column 3 into remainder 0, which picks 3, 6 and so on up to 36.
        add(BetKind::column, numbered("column_", k), numbers_where([=](int n) { return n % 3 == k % 3; }));
    }
    for (int k = 1; k <= 3; ++k) {
        add(BetKind::dozen, numbered("twelve_", k), numbers_between(12 * k - 11, 12 * k));
    }

    constexpr auto chance = BetKind::even_chance;
    add(chance, "first_1to18", numbers_between(1, 18));
    add(chance, "first_19to36", numbers_between(19, 36));
    add(chance, "odd", numbers_where([](int n) { return n % 2 == 1; }));
    add(chance, "even", numbers_where([](int n) { return n % 2 == 0; }));
    add(chance, "red", numbers_where([](int n) { return colour_of(n) == PocketColour::red; }));
    add(chance, "black", numbers_where([](int n) { return colour_of(n) == PocketColour::black; }));
}

}  // namespace quorvel
