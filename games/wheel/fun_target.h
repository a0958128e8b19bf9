/*
 * Declares the Fun Target table as the private `Table` of its own `RoundCycle`: the cycle drives
 * the round and calls the overrides, which draw the result or pass betting steps on to `betting_`.
 * A visit begins with `read_start`, whose result the constructor needs to restore a round already
 * running.
 */
#pragma once

#include "games/common/round_cycle.h"
#include "games/wheel/board.h"
#include "games/wheel/fun_target_betting.h"
#include "shell/game.h"

namespace quorvel::wheel {

/// A visit to Fun Target: ten numbers on a wheel, and a win of ten times the stake times the round's joker.
class FunTarget final : private RoundCycle::Table {
public:
    static constexpr Launch launch{
        .screen = Screen::fun_target, .lobby_button = "Pellam_FunTarget", .game_id = "18"};

    struct Kept {};  ///< every visit starts afresh
    struct Start {
        RunningRound round;
        double joker;
    };

    static Start read_start(const Answer& answer);
    FunTarget(const Context& context, Kept& kept, const Start& start);

private:
    void initial_conditions(const Start& start);
    void add_betting_fn() override { betting_.add_betting_fn(); }
    void remove_betting_fn() override { betting_.remove_betting_fn(); }
    void offer_rebet() override { betting_.offer_rebet(); }
    void history_fn(const History& history) override;
    void show_countdown(int remaining) override;
    void end_betting_time() override;
    void completed_access_win_value(const Answer& answer, Duration remaining_when_asked) override;

    void rotate_wheel_fn() override;
    void spin_step(int frame);
    void end_spin();
    void show_taken(const Take::Taken& taken) override;
    void rest_wheel_on(std::optional<int> number, double joker);

    const Context& context_;
    Node& screen_ = context_.visit.screen();
    Text& time_txt_ = screen_.get<Text>("fortune_time_txt");
    Node& wheel_ = screen_.get("fortune_wheel");
    Clip& inner_circle_ = screen_.get<Clip>("inner_circle");
    Clip& diamond_ = screen_.get<Clip>("diamond");
    Clip& star_bg_ = screen_.get<Clip>("star_bg");

    // The order of these members matters: the cycle is built on the board's stakes and the rack,
    // and betting on all three.
    Board board_;
    CoinRack rack_;
    RoundCycle cycle_;
    FunTargetBetting betting_{context_, board_, rack_, cycle_};
    // Holds the frame callback of the spin; `end_spin` stops it.
    Task spin_;
    // Set when a result is accepted and used to pick the wheel's centre when the spin ends.
    double joker_ = 1;
};

}  // namespace quorvel::wheel
