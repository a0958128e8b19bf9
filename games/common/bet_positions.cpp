#include "games/common/bet_positions.h"

#include <utility>

#include "platform/number_text.h"
#include "platform/text.h"

namespace quorvel {

BetPositions::BetPositions(const Node& holder, const BetTable& table, Artwork& artwork,
                           std::string_view coin_clip)
    : table_(table),
      artwork_(artwork),
      coin_clip_(coin_clip),
      first_straight_(table.index_of("pt0")),
      coins_(table.size()) {
    for (const BetPosition& position : table.positions()) clips_.push_back(&holder.get<Clip>(position.name));
}

void BetPositions::hook(Pointer kind, const std::function<void(int)>& step) const {
    for (int position = 0; position < table_.size(); ++position) {
        clip(position).hook(kind, [step, position] { step(position); });
    }
}

Node* BetPositions::display_coins_fn(int position, double stake) {
    if (stake == 0) {
        lift_coin(position);
        return nullptr;
    }
    auto& coin = coins_[position];
    if (!coin) {
        coin = artwork_.library_clip(coin_clip_);
        coin->pointer_deaf = true;
        clip(position).adopt(coin);
    }
    coin->get<Text>("txt").text = plain_number(stake);
    return coin.get();
}

std::shared_ptr<Node> BetPositions::lift_coin(int position) {
    auto coin = std::exchange(coins_[position], nullptr);
    if (coin) coin->remove();
    return coin;
}

}  // namespace quorvel
