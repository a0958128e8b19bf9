/*
 * Links a row of coin clips to one selected value and redraws the whole row whenever that changes.
 * A selection without a coin of its own leaves every coin idle.
 */
#include "games/common/coin_rack.h"

#include "games/common/looks.h"

namespace quorvel {

CoinRack::CoinRack(const Node& screen, std::string_view name_prefix, std::span<const int> values,
                   int selected, Step on_choice)
    : coin_value_(selected), on_choice_(std::move(on_choice)) {
    for (const int value : values) {
        Clip& coin = screen.get<Clip>(std::string(name_prefix) + std::to_string(value));
        coins_[value] = &coin;
        coin.hook(Pointer::click, [this, value] {
            // The lock stops clicks only; select still works from code, and does not run the
            // choice step.
            if (locked) return;
            select(value);
            on_choice_();
        });
    }
    coin_display_fn();
}

void CoinRack::select(int value) {
    coin_value_ = value;
    coin_display_fn();
}

void CoinRack::coin_display_fn(bool show_selection) const {
    for (const auto& [value, coin] : coins_) {
        coin->show_look(show_selection && value == coin_value_ ? look::lit : look::idle);
    }
}

}  // namespace quorvel
