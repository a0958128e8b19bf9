#pragma once

#include <map>
#include <span>
#include <string_view>

#include "platform/clip.h"
#include "platform/scheduler.h"

namespace quorvel {

/// A press that is held adds another coin this often.
inline constexpr auto hold_repeat_delay = 150ms;

/// A row of coins, each a clip named for its value, of which the selected one is lit.
class CoinRack {
public:
    static constexpr int remove_mode = 0;

    /// `on_choice` runs after each click on an unlocked coin.
    CoinRack(
        const Node& screen, std::string_view name_prefix, std::span<const int> values, int selected,
        Step on_choice = [] {});

    bool locked = false;

    int coin_value() const { return coin_value_; }
    void select(int value);

    /// Lights the selected coin, or none, without changing the selection.
    void coin_display_fn(bool show_selection = true) const;

private:
    std::map<int, Clip*> coins_;
    int coin_value_;
    Step on_choice_;
};

}  // namespace quorvel
