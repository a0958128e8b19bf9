/*
 * Runs the lobby for one visit: it greets the player, ties buttons to games and asks for a fresh
 * balance. A press on a game asks the server for a start, and an accepted, readable answer sets
 * the balance and leaves for the game's screen. The balance lives in the shared login state, so
 * each change is followed by show_balance() or by a change of screen.
 */
#include "shell/lobby.h"

#include "platform/number_text.h"

namespace quorvel {

Lobby::Lobby(const Context& context, const Games& games, ShowScreen show_screen)
    : context_(context), show_screen_(std::move(show_screen)) {
    const Visit& visit = context_.visit;
    visit.get<Text>("user_name_txt").text = "Welcome, " + context_.login.user;
    show_balance();

    for (const auto& game : games) {
        // The handler refers to the unique_ptr inside the vector, so `games` must outlive the
        // hooks and must not be reordered or grow meanwhile.
        visit.get(game->launch().lobby_button).hook(Pointer::press, [this, &game] {
            game_selection_fn(*game);
        });
    }
    for (const char* unfinished : {"Pellam_andarbahar", "Pellam_dragonTiger"}) {
        visit.get(unfinished).hook(Pointer::press, [this] { error_txt_.text = "Coming Soon...."; });
    }
    visit.get("Btn_ChangePassword").hook(Pointer::click, [this] { password_change_.open(); });
    visit.get("closeFromLobby").hook(Pointer::press, [this] { context_.platform.device.exit(); });
    balance_check();
}

void Lobby::balance_check() {
    context_.api.credit({.on_answer = [this](const Answer& answer) {
        if (!answer["status"].loosely_true()) return;
        context_.login.game_balance = answer["credit"].number();
        show_balance();
    }});
}

void Lobby::show_balance() {
    balance_txt_.text = plain_number(context_.login.game_balance);
}

void Lobby::game_selection_fn(Game& game) {
    error_txt_.text.clear();
    const Launch launch = game.launch();
    // Without a game id nothing is sent, so read_start() gets a default Answer and must manage
    // without any key.
    if (launch.game_id.empty()) return show_screen_(launch.screen, game.read_start({}));

    Form form{{"uid", plain_number(context_.login.uid)}, {"game_id", std::string(launch.game_id)}};
    if (launch.sends_phpsessionid) form["phpsessionid"] = context_.login.phpsessid;
    context_.api.call("start", form,
                      {.on_answer = [this, &game](const Answer& answer) { completed_start(game, answer); },
                       .on_failure =
                           [this, launch](Failure failure) {
                               if (failure == Failure::unreadable && launch.unreadable_start_logs_out) {
                                   context_.show_login();
                               }
                           }});
}

void Lobby::completed_start(Game& game, const Answer& answer) {
    if (answer["status"].is_false()) return refused_start(answer["message"]);
    if (!answer["status"].is_true()) return;

    // Both reads may throw Unreadable, so they come before the first change: a bad answer leaves
    // balance and screen as they were and goes to the failure handler.
    const double credit = answer["credit"].number();
    const SetUp set_up = game.read_start(answer);
    context_.login.game_balance = credit;
    show_screen_(game.launch().screen, set_up);
}

void Lobby::refused_start(const Answer& message) {
    if (message.is("User blocked")) return context_.show_login();
    error_txt_.text = message.is("Game blocked") ? "Could Not Connect To Server" : message.text();
}

}  // namespace quorvel
