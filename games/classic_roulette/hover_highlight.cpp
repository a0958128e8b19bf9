/*
 * Lights a position and its numbers as the pointer enters, and puts the whole table out as it
 * leaves. Lighting needs armed, while putting out needs a mark left by an earlier lighting.
 */
#include "games/classic_roulette/hover_highlight.h"

#include "games/common/looks.h"

namespace quorvel::classic_roulette {

HoverHighlight::HoverHighlight(const BetPositions& positions, bool shows_hand, Step on_hide)
    : positions_(positions),
      shows_hand_(shows_hand),
      on_hide_(std::move(on_hide)),
      lit_before_(positions.table().size()) {
    positions_.hook(Pointer::over, [this](int position) { display_glow_fn(position); });
    positions_.hook(Pointer::out, [this](int position) { hide_glow_fn(position); });
}

void HoverHighlight::put_all_out() const {
    for (int position = 0; position < positions_.table().size(); ++position) {
        positions_.clip(position).show_look(look::idle);
    }
}

void HoverHighlight::display_glow_fn(int position) {
    if (!armed) return;
    lit_before_[position] = any_lit_before_ = true;
    positions_.clip(position).show_look(look::lit);
    positions_.clip(position).hand_pointer = shows_hand_;
    for (const int number : positions_.table().positions()[position].numbers) {
        positions_.number_clip(number).show_look(look::lit);
    }
}

// The marks are not cleared again, so a position lit once reacts to each later leaving. Outside
// bets, the kinds from column onward in the order of BetKind, react as soon as any position has
// been lit.
void HoverHighlight::hide_glow_fn(int position) const {
    const bool outside_bet = positions_.table().positions()[position].kind >= BetKind::column;
    if (!(outside_bet ? any_lit_before_ : lit_before_[position])) return;
    positions_.clip(position).hand_pointer = false;
    put_all_out();
    on_hide_();
}

}  // namespace quorvel::classic_roulette
