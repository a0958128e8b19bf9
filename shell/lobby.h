#pragma once

#include <functional>

#include "shell/game.h"
#include "shell/password_panel.h"

namespace quorvel {

/// The lobby, and the launch of a game from it. Every press sends its own start request; the first answer
/// that leaves the lobby ends the visit, and with it the chance of all the others.
class Lobby {
public:
    using ShowScreen = std::function<void(Screen, const SetUp&)>;

    Lobby(const Context& context, const Games& games, ShowScreen show_screen);

private:
    void balance_check();
    void show_balance();
    void game_selection_fn(Game& game);
    void completed_start(Game& game, const Answer& answer);
    void refused_start(const Answer& message);

    const Context& context_;
    ShowScreen show_screen_;
    Text& balance_txt_ = context_.visit.get<Text>("balance_txt");
    Text& error_txt_ = context_.visit.get<Text>("error_txt");
    PasswordPanel password_change_{context_, "changePwd_bg", "PassWord Changed Successfully"};
};

}  // namespace quorvel
