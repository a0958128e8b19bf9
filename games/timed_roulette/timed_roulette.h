#pragma once

#include <optional>

#include "games/common/gift_box.h"
#include "games/common/round_clock.h"
#include "games/common/win_poll.h"
#include "games/timed_roulette/answers.h"
#include "games/timed_roulette/betting.h"
#include "games/timed_roulette/flying_coins.h"
#include "games/timed_roulette/summary_page.h"
#include "games/timed_roulette/wheels.h"

namespace quorvel::timed_roulette {

/// A visit to the green or the blue roulette. A round begins with the spin for the round before, sets its
/// clock by the server, opens betting for its second part, and must hold its result by the time that the
/// clock ends.
class TimedRoulette {
public:
    TimedRoulette(const Context& context, const TimedVariant& variant);

    void initialLoading_fn(const Round& round, std::optional<int> winNo);

private:
    void hook_controls();
    void timer_fn(int remaining);
    void timercomplete_fn();
    void show_dial(int remaining) const;

    void restart_fn_call();
    void complete_restart(const Round& round);
    void adopt(const Round& round);
    void adopt_credit(double credit);

    void restart_game();
    void open_betting();
    void close_betting();
    void close_and_send();
    void sendValues();
    void bet_completed();
    void completeWinValue_fn(const Result& result);

    void rotateBall_fn(int number);
    void show_final_result(int number);
    void displayHistory_fn() const;
    void show_message(TimedMessage message) const;
    void flash_message(TimedMessage message) const;
    std::string hand_id() const;
    void show_network_error();

    const Context& context_;
    const TimedVariant& variant_;
    Node& screen_ = context_.visit.screen();
    Node& needle_ = screen_.get("needle");
    Node& next_round_ = screen_.get("next_round");
    Node& home_btn_ = screen_.get("home_btn");
    Clip& Bet_Confirm_ = screen_.get<Clip>("Bet_Confirm");
    Clip& Msg_ = screen_.get<Clip>(variant_.own("Msg"));
    Text& Total_won_txt_ = screen_.get<Text>("Total_won_txt");
    Node& tip_ = screen_.get(variant_.tip);
    Node& rules_ = screen_.get(variant_.rules);
    Node& networkerror_ = screen_.get("roulette_networkerror");
    GiftBox giftBox_{screen_.get<Clip>(variant_.own("giftBox"))};

    Betting betting_{context_, variant_};
    Wheels wheels_{context_.visit};
    FlyingCoins flying_coins_{context_.visit};
    SummaryPage summary_{screen_.get(variant_.own("history_pannel")), context_.platform.artwork};
    RoundClock clock_;
    WinPoll win_poll_;

    std::string gamePlay_;
    History history_;
    bool stakes_sent_ = false;  // of the stakes on the table
    std::optional<int> winNo_;  // of the round whose betting closed last, once it has come
    double bonus_ = 1;
    double totWon_ = 0;
};

}  // namespace quorvel::timed_roulette
