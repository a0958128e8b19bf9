/*
 * Declares the controller that holds one visit's screen, board, betting window, clock and chase.
 * WheelGame reads the server's answer with read_start, then builds the controller from that and
 * from `Kept`, which it owns across visits. From then on the clock, the poll, the chase and the
 * buttons call back into the private methods, which share `result_` and the two round flags.
 */
#pragma once

#include <optional>

#include "games/common/history.h"
#include "games/common/tables/wheel_games.h"
#include "games/common/time_fix.h"
#include "games/common/win_poll.h"
#include "games/wheel/titli_betting.h"
#include "games/wheel/zoom_chase.h"
#include "shell/game.h"

namespace quorvel::wheel {

/// A visit to Titli Sorat: twelve pictures, a chase instead of a wheel, and wins that the server credits
/// itself.
class TitliSorat {
public:
    static constexpr Launch launch{.screen = Screen::titli_sorat,
                                   .lobby_button = "Pellam_Sorat",
                                   .game_id = "51",
                                   .unreadable_start_logs_out = true};

    struct Kept {
        int coin_value = titli_coins.front();  ///< the player's choice stands until a logout
    };
    // What the server tells about the round in progress when the player enters.
    struct Start {
        int elapsed_seconds;
        double play_id;
        History history;
    };

    static Start read_start(const Answer& answer);
    TitliSorat(const Context& context, Kept& kept, const Start& start);

private:
    // One round's outcome, held back from the player until the chase has found `winNumber`, an
    // index from 0.
    struct Result {
        int winNumber;
        double winAmount;
        double credit;
        double joker;
        History history;
    };

    static Result read_result(const Answer& answer);
    Form with_phpsessid(Form form) const;

    void timer_fn(int remaining);
    void timercomplete_fn();
    void bet_sending();
    void start_win_poll();
    void completed_access_win_value(Result result);

    void rotate_wheel_fn();
    // More than a test: on a match it also starts the result display, then returns true to end the
    // chase.
    bool stop_chase_at(int picture);
    void resultClip_Tween_completed();
    void restart_game();
    void history_fn(const History& history) const;
    void close_game_fn() const;

    const Context& context_;
    Node& screen_ = context_.visit.screen();
    Text& info_txt_ = screen_.get<Text>("titli_info_txt");
    Text& time_txt_ = screen_.get<Text>("titli_time_txt");
    Text& total_won_txt_ = screen_.get<Text>("titli_total_won_txt");
    Text& you_won_txt_ = screen_.get<Text>("titli_you_won_txt");
    Clip& time_blink_ = screen_.get<Clip>("titli_time_blink");
    Node& fade_bg_ = screen_.get("titli_fade_bg");
    Clip& cheergirl_ = screen_.get<Clip>("titli_cheergirl");
    Clip& result_clip_ = screen_.get<Clip>("titli_result_clip");
    Clip& bonus_window_ = screen_.get<Clip>("titli_bonus_window");

    // The order matters from here on, as members are built in the order of declaration: the
    // betting window takes the board, and the time fix takes the clock.
    Board board_;
    TitliBetting betting_;
    RoundClock clock_;
    TimeFix time_fix_;
    WinPoll win_poll_;
    ZoomChase chase_;

    double gamePlay_;
    bool bet_send_ = false;         // from the bet request until the result is shown
    bool bet_time_started_ = true;  // the clock ticks aloud
    // Filled by the poll's answer and emptied when the result clip has landed.
    std::optional<Result> result_;
};

}  // namespace quorvel::wheel
