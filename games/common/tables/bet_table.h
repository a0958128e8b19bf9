#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

enum class BetKind { trio, straight, split, corner, street, line, column, dozen, even_chance };

struct BetPosition {
    std::string name;  ///< also the name of its display object
    BetKind kind;
    std::vector<int> numbers;  ///< those on which it wins

    /// The key of its stake in a start answer.
    std::string wire_key() const;
};

/// The coin on a position has one look for each band of stakes; these are where the bands begin.
inline constexpr std::array stake_bands{1, 5, 10, 50, 100, 500, 1000, 5000};

/// The gross return per point of stake, the stake included.
using PayoutFactor = double (*)(const BetPosition&);
double classic_payout(const BetPosition& position);
double timed_payout(const BetPosition& position);

/// The bet positions of a roulette table. Their order is a wire format: the order of `bet_values`.
class BetTable {
public:
    static constexpr double stake_cap = 5000;

    static const BetTable& single_zero();
    static const BetTable& with_double_zero();

    const std::vector<BetPosition>& positions() const { return positions_; }
    int size() const { return static_cast<int>(positions_.size()); }

    /// The results run from 0 to one below this.
    int number_count() const { return number_count_; }
    int index_of(std::string_view name) const;

    /// For each result, what the stakes would pay on it.
    std::vector<double> win_values(std::span<const double> stakes, PayoutFactor factor) const;

private:
    explicit BetTable(int number_count);

    void add(BetKind kind, std::string name, std::vector<int> numbers);
    void add_named_for_numbers(BetKind kind, std::vector<int> numbers);
    void add_zero_bets_and_straights();
    void add_inside_bets();
    void add_outside_bets();

    int number_count_;
    std::vector<BetPosition> positions_;
};

}  // namespace quorvel
