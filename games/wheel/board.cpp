/*
 * Ties the stakes of a wheel game to the clips and texts that show them, matched by index.
 * `Stakes` reports an index back to the board, which then redraws that one position.
 */
#include "games/wheel/board.h"

#include "games/common/looks.h"
#include "platform/number_text.h"

namespace quorvel::wheel {

// The callback holds `this`, so a board must stay where it was built.
Board::Board(const Node& screen, std::string_view name_prefix, int count, double& balance)
    : stakes(balance, std::vector(count, stake_cap), [this](int index) { display_coins_fn(index); }) {
    for (int index = 0; index < count; ++index) {
        positions_.push_back(&screen.get<Clip>(std::string(name_prefix) + std::to_string(index)));
        texts_.push_back(&screen.get<Text>("bet_txt" + std::to_string(index)));
    }
}

void Board::hook(Pointer kind, const std::function<void(int)>& step) const {
    for (int index = 0; index < size(); ++index) position(index).hook(kind, [step, index] { step(index); });
}

void Board::redraw() const {
    for (int index = 0; index < size(); ++index) display_coins_fn(index);
}

void Board::display_coins_fn(int index) const {
    const double stake = stakes.value(index);
    bet_txt(index).text = stake > 0 ? plain_number(stake) : "";
    position(index).show_look(stake > 0 ? look::on : look::idle);
}

}  // namespace quorvel::wheel
