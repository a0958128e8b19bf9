#pragma once

#include "platform/stage.h"
#include "shell/game.h"

namespace quorvel {

/// The client: it holds what outlives a screen, and shows one screen at a time, the login screen first.
class Application {
public:
    Application(Stage& stage, const Platform& platform, ServerSettings server, Games games);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    Screen screen() const { return screen_; }
    const LoginState& login() const { return login_; }

private:
    void show(Screen screen, const SetUp& set_up);
    void show_login();
    void show_lobby();
    void global_reset();

    Stage& stage_;
    const Platform platform_;
    const ServerSettings server_;
    const Games games_;
    LoginState login_;
    Screen screen_{};
};

}  // namespace quorvel
