#pragma once

#include <optional>

#include "games/common/round_clock.h"
#include "games/triple_chance/betting.h"
#include "games/triple_chance/info_popup.h"
#include "games/triple_chance/three_wheels.h"
#include "games/triple_chance/wire.h"

namespace quorvel::triple_chance {

/// A visit to Triple Chance. The socket times the rounds and brings their results, the init request brings
/// the balance and the round id, and betting opens once both have been heard from.
class TripleChance {
public:
    /// `uniqid` is the round id, which outlives the visit.
    TripleChance(const Context& context, std::optional<double>& uniqid);

private:
    /// How far the stakes on the board have come. Only unposted ones are still the player's to take back.
    enum class StakesAre { unposted, posted, settled };
    enum class Init { idle, under_way, wanted_again };

    void connect();
    void getvaluesfromserver();
    void handlecomplete(double credit, std::optional<double> play_id);

    void on(const InitialStart& message);
    void on(const StartTimer& message);
    void on(const TimeReset& message);
    void on(const AngleNo& message);
    void take_up_round(int remaining, std::optional<Digits> last_result, const Histories& histories);

    void set_clock(int remaining);
    void display_timer_fn(int remaining);
    void display_timer_complete_fn();

    void open_when_ready();
    void open_betting(const char* invitation);
    void close_and_post();
    void reset_board();

    void start_spin();
    void announce_turning();
    void end_spin(const AngleNo& spun);
    void celebrate(double win) const;
    void history_fn(const Histories& histories) const;
    void display_networkerror();
    void close_game_fn() const;

    const Context& context_;
    std::optional<double>& uniqid_;
    Node& screen_ = context_.visit.screen();
    Text& info_txt_ = screen_.get<Text>("tripple_info_txt");
    Text& time_txt_ = screen_.get<Text>("tripple_time_txt");
    Text& total_win_txt_ = screen_.get<Text>("tripple_total_win_txt");
    Node& network_error_ = screen_.get("network_error");

    Board board_{context_};
    InfoPopup popup_{context_, board_.stakes};
    Betting betting_{context_, board_, [this] { popup_.display_info_popup_fn(); }};
    ThreeWheels wheels_{context_};
    RoundClock clock_;
    Task simple_rotation_timer_;  // runs for as long as the rotation wait

    StakesAre stakes_are_ = StakesAre::unposted;
    Init init_ = Init::idle;
    bool server_value_received_ = false;  // since betting last opened
    bool socket_value_received_ = false;  // likewise
    std::optional<AngleNo> held_;
};

}  // namespace quorvel::triple_chance
