/*
 * Declares the table whose presses, spin and result display depend on a zoom that the player can
 * switch. The rebet offer is kept as the visibility of its button, and the shown result as the
 * visibility of two markers, so neither has a flag of its own. The base is built first, which lets
 * the fields below look up their nodes through screen_ and variant_.
 */
#pragma once

#include "games/classic_roulette/classic_roulette.h"
#include "games/classic_roulette/table_zoom.h"

namespace quorvel::classic_roulette {

/// The double-zero roulette, with its zoom, cancel all and result markers.
class FunRoulette final : public ClassicRoulette {
public:
    explicit FunRoulette(const Context& context);

private:
    void add_betting_fn() override;
    void remove_betting_fn() override;
    void add_coin_fn(int position) override;
    void total_bet_canceling();
    void offer_rebet() override { previous_btn_.visible = true; }
    void withdraw_rebet() override { previous_btn_.visible = false; }
    void previous_fn();
    void add_bet_fields(Form& form) const override;

    void show_countdown(int remaining) override;
    void countdown_ticked() override;
    void end_betting_time() override;
    void rotation_wait_began() override;

    void rotate_wheel_fn() override;
    void wheel_stopped() override;
    // Runs once the cycle has accepted the take; a refused take leaves the stakes in place.
    void take_began() override { stakes_.clear(); }
    void show_taken(const Take::Taken& taken) override;
    void history_fn(const History& history) override;
    void hide_result_markers() { tip_.visible = tip_0_.visible = false; }

    Text& time_txt_ = screen_.get<Text>("roulette_time_txt");
    Node& previous_btn_ = screen_.get(variant_.previous_btn);
    Clip& cancel_bet_ = screen_.get<Clip>("roulette_cancel_bet");
    Clip& diamond_ = screen_.get<Clip>("container.diamond");
    Node& tip_ = screen_.get("roulette_table.tip");
    Node& tip_0_ = screen_.get("roulette_table.tip_0");
    TableZoom zoom_{context_.visit};
    bool placing_ = false;  // false until the first press of a window that opened with the zoom on
};

}  // namespace quorvel::classic_roulette
