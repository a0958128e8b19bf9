/*
 * Keeps one clip and one coin slot per bet position, both indexed in table order, so a position
 * number is all that callers need. A coin is made when a position first gets a stake, restyled as
 * the stake changes, and dropped from its slot when lifted.
 */
#include "games/common/bet_positions.h"

#include <algorithm>
#include <utility>

#include "platform/number_text.h"
#include "platform/text.h"

namespace quorvel {

BetPositions::BetPositions(const Node& holder, const BetTable& table, Artwork& artwork,
                           std::string_view coin_clip, double coin_scale)
    : table_(table),
      artwork_(artwork),
      coin_clip_(coin_clip),
      coin_scale_(coin_scale),
      first_straight_(table.index_of("pt0")),
      coins_(table.size()) {
    for (const BetPosition& position : table.positions()) clips_.push_back(&holder.get<Clip>(position.name));
}

void BetPositions::hook(Pointer kind, const std::function<void(int)>& step) const {
    for (int position = 0; position < table_.size(); ++position) {
        // Each handler holds its own copy of the step, so the caller's may go away.
        clip(position).hook(kind, [step, position] { step(position); });
    }
}

void BetPositions::display_coins_fn(int position, double stake) {
    if (stake == 0) {
        lift_coin(position);
        return;
    }
    auto& coin = coins_[position];
    if (!coin) {
        coin = artwork_.library_clip(coin_clip_);
        coin->pointer_deaf = true;
        coin->scale = {coin_scale_, coin_scale_};
        clip(position).adopt(coin);
    }
    coin->get<Text>("txt").text = plain_number(stake);
    // The look is the number of bands that start at or below the stake, so a larger stake never
    // gets a lower look.
    dynamic_cast<Clip&>(*coin).show_look(
        static_cast<int>(std::ranges::count_if(stake_bands, [=](int from) { return stake >= from; })));
}

std::shared_ptr<Node> BetPositions::lift_coin(int position) {
    // The slot is emptied first, so the next stake here makes a new coin while the caller still
    // holds this one.
    auto coin = std::exchange(coins_[position], nullptr);
    if (coin) coin->remove();
    return coin;
}

}  // namespace quorvel
