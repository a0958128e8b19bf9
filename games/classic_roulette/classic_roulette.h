#pragma once

#include "games/classic_roulette/hover_highlight.h"
#include "games/classic_roulette/variant.h"
#include "games/classic_roulette/wheel_spin.h"
#include "games/common/bet_positions.h"
#include "games/common/neighbour_panel.h"
#include "games/common/round_cycle.h"

namespace quorvel::classic_roulette {

/// What Fun Roulette and European Roulette do alike during a visit: coins on the table, and the spin. Each of
/// the two adds its own controls, texts and looks to these steps.
class ClassicRoulette : protected RoundCycle::Table {
public:
    struct Start {
        RunningRound round;
        double bot_rotation_value;
    };

    void initial_conditions(const Start& start);

protected:
    ClassicRoulette(const Context& context, const Variant& variant);
    ~ClassicRoulette() = default;

    /// A press on a bet position while betting is open.
    virtual void add_coin_fn(int position) = 0;
    virtual void withdraw_rebet() = 0;
    virtual void show_spin_frame() {}

    /// The ball lies in its pocket, and the round is yet to be settled.
    virtual void wheel_stopped() = 0;
    virtual void take_began() {}

    void add_betting_fn() override;
    void remove_betting_fn() override;
    void add_bet_fields(Form& form) const override;
    void completed_access_win_value(const Answer& answer, Duration remaining_when_asked) override;
    void rotate_wheel_fn() override;
    void show_taken(const Take::Taken& taken) override;

    bool in_remove_mode() const { return rack_.coin_value() == CoinRack::remove_mode; }
    bool can_afford_coin() const { return context_.login.game_balance >= rack_.coin_value(); }

    /// Places one coin now, and one more for every moment that the press lasts.
    void start_hold(int position);
    void take_back(int position);
    void take_fn();

    const Context& context_;
    const Variant& variant_;
    Node& screen_ = context_.visit.screen();
    Clip& bet_ok_btn_ = screen_.get<Clip>(variant_.round.bet_ok_btn);
    BetPositions positions_;
    Stakes stakes_;
    CoinRack rack_;
    RoundCycle cycle_;
    HoverHighlight highlight_;

private:
    void hook_table();
    void hook_buttons();
    void coin_select_fn();
    void place_one_coin(int position);
    void neighbour_addCoin_fn(const std::vector<int>& BetPoints);
    void spin_step();

    Clip& cancel_spc_ = screen_.get<Clip>(variant_.cancel_spc);
    NeighbourPanel neighbours_;
    WheelSpin wheel_{screen_, variant_};
    Task spin_;
    Task hold_;
    std::vector<bool> leaving_ends_hold_ = std::vector(stakes_.size(), false);  // by position
};

}  // namespace quorvel::classic_roulette
