#pragma once

#include <functional>
#include <span>
#include <vector>

namespace quorvel {

/// The stakes on a table's positions, and the only code that moves points between them and the balance.
class Stakes {
public:
    enum class Placing { placed, over_balance, over_cap };

    /// One position for each cap. `on_change` is told of each position whose stake has changed.
    Stakes(double& balance, std::vector<double> caps, std::function<void(int position)> on_change);

    int size() const { return static_cast<int>(values_.size()); }
    double value(int position) const { return values_[position]; }
    std::span<const double> values() const { return values_; }
    double total() const;

    /// Places the whole amount or nothing.
    Placing place(int position, double amount);

    void take_back(int position, double amount);
    void take_back(int position) { take_back(position, values_[position]); }
    void take_back_all();

    /// Empties the table without a refund: the stakes were played.
    void clear();

    /// Lays out stakes that the server has already taken from the balance.
    void adopt(std::span<const double> accepted);

    /// Makes the balance the server's `credit`, less the stakes on the table unless they were `sent`. False
    /// if it does not cover unsent stakes: they then come off the table.
    bool take_credit(double credit, bool sent);

    void take_rebet_snapshot() { rebet_values_ = values_; }
    double rebet_total() const;

    /// True when there is a snapshot and the balance covers it.
    bool rebet_fits() const { return rebet_total() > 0 && rebet_total() <= balance_; }

    /// Places the snapshot again; the table must be empty and the snapshot must fit.
    void rebet();

private:
    void move_to_table(int position, double amount);
    void set(int position, double value);

    double& balance_;
    std::vector<double> caps_;
    std::vector<double> values_;
    std::vector<double> rebet_values_;
    std::function<void(int)> on_change_;
};

}  // namespace quorvel
