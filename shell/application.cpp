/*
 * Moves the player between login, lobby and games, and owns the login state, server settings and
 * games that they share. Every change goes through show, which puts a new scene on the stage and
 * runs the screen's set-up within that visit. The context passed along carries callbacks that lead
 * back here.
 */
#include "shell/application.h"

#include "shell/lobby.h"
#include "shell/login_screen.h"

namespace quorvel {

Application::Application(Stage& stage, const Platform& platform, ServerSettings server, Games games)
    : stage_(stage), platform_(platform), server_(std::move(server)), games_(std::move(games)) {
    platform_.device.keep_awake();
    show_login();
}

// The last visit refers to this object, so it must end first.
Application::~Application() {
    stage_.show(std::make_shared<Node>());
}

void Application::show(Screen screen, const SetUp& set_up) {
    // Asking for the screen already on display does nothing, so its visit goes on undisturbed.
    if (screen == screen_) return;
    screen_ = screen;
    Visit& visit = stage_.show(platform_.artwork.screen(screen));
    set_up(visit.run<Context>(Context{
        .visit = visit,
        .platform = platform_,
        .server = server_,
        .login = login_,
        .api = WebApi(visit, platform_, server_, login_),
        .show_lobby = [this] { show_lobby(); },
        .show_login = [this] { show_login(); },
    }));
}

void Application::show_login() {
    show(Screen::login, [this](const Context& context) {
        // The reset comes first, so the login screen starts from the cleared state.
        global_reset();
        context.visit.run<LoginScreen>(context);
    });
}

void Application::show_lobby() {
    show(Screen::lobby, [this](const Context& context) {
        context.visit.run<Lobby>(context, games_,
                                 [this](Screen screen, const SetUp& set_up) { show(screen, set_up); });
    });
}

// No round clock needs stopping here: each ended with the visit to its game.
void Application::global_reset() {
    // Starts from defaults and copies back only what survives, so a field added to LoginState is
    // cleared unless it is named here.
    LoginState defaults;
    defaults.uid = login_.uid;
    defaults.user = login_.user;
    login_ = defaults;
    for (const auto& game : games_) game->reset();
}

}  // namespace quorvel
