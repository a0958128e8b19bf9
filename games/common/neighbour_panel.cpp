/*
 * Builds a button for each neighbour bet, in the order of the bets, and passes a clicked bet's
 * points to the owner's callback. The panel starts closed; the opening button shows it, and its
 * own close button hides just the panel.
 */
#include "games/common/neighbour_panel.h"

#include "games/common/looks.h"

namespace quorvel {

NeighbourPanel::NeighbourPanel(const Node& screen, const BetTable& table, OnBet on_bet, Step on_open)
    : NB_(screen.get("NB")),
      Btn_neighbour_(screen.get("Btn_neighbour")),
      bets_(neighbour_bets(table)),
      on_bet_(std::move(on_bet)) {
    for (const NeighbourBet& bet : bets_) {
        buttons_.push_back(&NB_.get<Clip>(bet.name));
        // The handler refers to the bet inside the member vector, so that vector must not change
        // after this.
        buttons_.back()->hook(Pointer::click, [this, &bet] { on_bet_(bet.BetPoints); });
    }
    Btn_neighbour_.hook(Pointer::press, [this, on_open = std::move(on_open)] {
        NB_.visible = true;
        on_open();
    });
    NB_.get("Btn_Close").hook(Pointer::click, [this] { NB_.visible = false; });
    close_betting();
}

void NeighbourPanel::light_neighbours_on_hover() {
    for (std::size_t i = 0; i < bets_.size(); ++i) {
        buttons_[i]->hook(Pointer::over, [this, i] {
            buttons_[i]->show_look(look::lit);
            // Neighbours are wheel numbers used as button indexes, which works because the number
            // bets come first, from 0 up.
            for (const int number : bets_[i].Neighbours) buttons_[number]->show_look(look::lit);
        });
        buttons_[i]->hook(Pointer::out, [this] {
            // Idles every button, so there is no need to remember which stretch was lit.
            for (Clip* button : buttons_) button->show_look(look::idle);
        });
    }
}

}  // namespace quorvel
