/*
 * Moves points between the balance and the stakes by position. Placing, taking back and rebetting
 * go through move_to_table, which changes both sides; clear and adopt go straight to set and leave
 * the balance alone. After construction, set is the one place that writes a stake, and it reports
 * real changes to the callback.
 */
#include "games/common/stakes.h"

#include <cassert>
#include <cmath>
#include <numeric>

namespace quorvel {
namespace {

// In doubles 1024.1 - 2 + 2 is not 1024.1, and a balance shown as a plain number would grow a tail of nines.
double without_rounding_dust(double points) {
    constexpr double grain = 1e6;
    // From 1e9 up, points * grain would pass 1e15 and near the end of a double's exact whole
    // numbers, so such sums stay as they are.
    constexpr double coarser_than_grain = 1e9;
    return std::abs(points) < coarser_than_grain ? std::round(points * grain) / grain : points;
}

}  // namespace

// The two value vectors are sized from caps_, as the parameter has been moved from by then; caps_
// must stay declared before them.
Stakes::Stakes(double& balance, std::vector<double> caps, std::function<void(int)> on_change)
    : balance_(balance),
      caps_(std::move(caps)),
      values_(caps_.size()),
      rebet_values_(caps_.size()),
      on_change_(std::move(on_change)) {}

double Stakes::total() const {
    return std::reduce(values_.begin(), values_.end());
}

double Stakes::rebet_total() const {
    return std::reduce(rebet_values_.begin(), rebet_values_.end());
}

Stakes::Placing Stakes::place(int position, double amount) {
    assert(amount >= 0);
    if (amount > balance_) return Placing::over_balance;
    if (values_[position] + amount > caps_[position]) return Placing::over_cap;
    move_to_table(position, amount);
    return Placing::placed;
}

void Stakes::take_back(int position, double amount) {
    assert(amount >= 0 && amount <= values_[position]);
    move_to_table(position, -amount);
}

void Stakes::take_back_all() {
    for (int position = 0; position < size(); ++position) take_back(position);
}

void Stakes::clear() {
    for (int position = 0; position < size(); ++position) set(position, 0);
}

void Stakes::adopt(std::span<const double> accepted) {
    assert(accepted.size() == values_.size());
    for (int position = 0; position < size(); ++position) set(position, accepted[position]);
}

bool Stakes::take_credit(double credit, bool sent) {
    const bool covered = sent || total() <= credit;
    // Clearing comes before the subtraction, which reads total() again: credit 20 against stakes
    // of 30 leaves an empty table and a balance of 20, while credit 100 leaves 70.
    if (!covered) clear();
    balance_ = sent ? credit : without_rounding_dust(credit - total());
    return covered;
}

void Stakes::rebet() {
    assert(total() == 0 && rebet_fits());
    for (int position = 0; position < size(); ++position) move_to_table(position, rebet_values_[position]);
}

void Stakes::move_to_table(int position, double amount) {
    if (amount == 0) return;
    // The balance changes first, so the callback that set runs already sees the new one.
    balance_ = without_rounding_dust(balance_ - amount);
    set(position, values_[position] + amount);
}

void Stakes::set(int position, double value) {
    if (values_[position] == value) return;
    values_[position] = value;
    on_change_(position);
}

}  // namespace quorvel
