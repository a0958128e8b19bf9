#pragma once

#include <optional>
#include <string_view>

#include "games/common/coin_rack.h"
#include "games/common/gift_box.h"
#include "games/common/history.h"
#include "games/common/round_clock.h"
#include "games/common/running_round.h"
#include "games/common/stakes.h"
#include "games/common/take.h"
#include "games/common/time_fix.h"
#include "games/common/win_poll.h"

namespace quorvel {

/// Round after round of a game whose wins must be taken: the classic roulettes and Fun Target. Betting closes
/// and the stakes go out, the result is fetched and held for the clock end, the spin shows it during the
/// first seconds of the next clock, and betting opens again once nothing is left to take.
class RoundCycle {
public:
    /// What differs in names and numbers.
    struct Variant {
        std::string_view game_id;
        int highest_number;
        std::string_view info_txt, balance_txt, total_bet_txt, total_won_txt, bet_ok_btn, take_btn;
        Duration count_up_tick;
        bool leaving_stops_sounds;
        bool any_win_refusal_closes;  ///< otherwise only one that says "Fail" does
    };

    /// What differs in behaviour: the game's table, wheel and controls.
    class Table {
    public:
        virtual void add_betting_fn() = 0;
        virtual void remove_betting_fn() = 0;
        virtual void offer_rebet() = 0;
        virtual void history_fn(const History& history) = 0;

        /// Each tick, unless the countdown is frozen by a rotation wait.
        virtual void show_countdown(int remaining) = 0;
        virtual void countdown_ticked() {}

        /// The closing second has come; betting closes and unsent stakes go out right after this.
        virtual void end_betting_time() = 0;
        virtual void add_bet_fields(Form& /*form*/) const {}

        /// Decodes a win answer to an ask that went out with `remaining_when_asked` left on the clock, and
        /// hands its result to `hold`.
        virtual void completed_access_win_value(const Answer& answer, Duration remaining_when_asked) = 0;
        virtual void rotation_wait_began() {}

        /// Spins to `result()`, and calls `end_spin` when the wheel stands.
        virtual void rotate_wheel_fn() = 0;
        virtual void show_taken(const Take::Taken& taken) = 0;

    protected:
        ~Table() = default;
    };

    enum class EntryState { BETTING, WIN_PENDING, CLOSED };

    struct Result {
        int winNumber;
        double winAmount;
        double bonus;
        History history;
    };

    RoundCycle(const Context& context, const Variant& variant, Table& table, Stakes& stakes, CoinRack& rack);

    /// Starts the clock, draws the round's figures and stakes, and takes the round up where it stands.
    EntryState initial_conditions(const RunningRound& start);

    int remaining() const { return clock_.remaining(); }
    bool betting_open() const { return betting_open_; }
    bool bet_accepted() const { return bet_accepted_; }
    bool staked() const { return bet_accepted_ || stakes_.total() > 0; }
    bool has_unsent_stakes() const { return !bet_accepted_ && !bet_send_ && stakes_.total() > 0; }
    double won_amount() const { return take_.won_amount(); }
    bool take_possible() const { return take_.possible(); }
    TimeFix& time_fix() { return time_fix_; }

    /// The result that is held or being spun.
    const Result& result() const { return result_.value(); }

    void show_info(std::string_view text) { info_txt_.text = text; }

    /// Writes the total bet and the balance, after the player has moved points.
    void show_amounts();

    /// Places the last spun round's stakes again, if that is possible now.
    bool rebet();

    /// Sends the stakes early, if there are any to send.
    bool bet_ok();
    void hold(Result result);
    void end_spin();

    /// True if a take began.
    bool take_fn();

    /// Leaves for the lobby, giving back the stakes that the server never got.
    void close_game_fn();
    void exit_fn();

private:
    void timer_fn(int remaining);
    void poll_when_due();
    void timercomplete_fn();
    void end_betting_time();
    void open_betting();
    void close_betting();
    void bet_ok_fn();
    void completed_betok();
    void start_spin();
    void settle_loss();
    void completed_take_fn(const Take::Taken& taken);
    double round_after_take(double named, Instant sent) const;
    void clear_table();
    void hide_gift_box();

    const Context& context_;
    const Variant& variant_;
    Table& table_;
    Stakes& stakes_;
    CoinRack& rack_;

    Text& info_txt_;
    Text& total_bet_txt_;
    Clip& bet_ok_btn_;
    Clip* time_blink_;  // not every game has one
    GiftBox giftBox_;

    RoundClock clock_;
    TimeFix time_fix_;
    WinPoll win_poll_;
    Take take_;

    double gamePlay_ = 0;  // counted by clock ends, since a round may pass without a spin
    int spins_ended_ = 0;
    bool betting_open_ = false;
    bool bet_send_ = false;
    bool bet_accepted_ = false;
    bool game_rotation_wait_ = false;  // the clock ended without a result
    std::optional<Result> result_;
};

}  // namespace quorvel
