/*
 * Adds to the shared table the keyboard, a highlight that is armed with the betting window and
 * again once the wheel stops, and a correction of the round clock from the server's answer. The
 * overrides for betting, the answer and the wheel start call the base version as well as their own
 * steps.
 */
#pragma once

#include "games/classic_roulette/classic_roulette.h"

namespace quorvel::classic_roulette {

/// The single-zero roulette, with its keys and its second time fix.
class EuropeanRoulette final : public ClassicRoulette {
public:
    explicit EuropeanRoulette(const Context& context);

private:
    void add_betting_fn() override;
    void remove_betting_fn() override;
    void add_coin_fn(int position) override;
    void offer_rebet() override { previous_btn_.play(); }
    void withdraw_rebet() override { previous_btn_.show_look(look::idle); }
    // The playing button is itself the record of the offer, so stopping its clip for another
    // reason would withdraw the rebet.
    bool rebet_offered() const { return previous_btn_.playing(); }
    void previous_fn();
    void keyBoard_fn(const KeyEvent& key);

    void show_countdown(int remaining) override;
    void end_betting_time() override;
    void completed_access_win_value(const Answer& answer, Duration remaining_when_asked) override;

    void rotate_wheel_fn() override;
    void show_spin_frame() override;
    void wheel_stopped() override;
    void history_fn(const History& history) override;

    Clip& timer_ = screen_.get<Clip>("NewRoul_Timer");
    Clip& previous_btn_ = screen_.get<Clip>(variant_.previous_btn);
    Clip& center_ = screen_.get<Clip>("NewRoul_Center");
};

}  // namespace quorvel::classic_roulette
