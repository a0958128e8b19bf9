#pragma once

#include <functional>
#include <string_view>

#include "platform/visit.h"
#include "shell/login_state.h"
#include "shell/server_settings.h"
#include "shell/web_api.h"

namespace quorvel {

/// What the code of a screen works with during one visit; it lasts as long as that visit.
struct Context {
    Visit& visit;
    const Platform& platform;
    const ServerSettings& server;
    LoginState& login;
    WebApi api;

    Step show_lobby;
    Step show_login;  ///< a full logout

    void play(std::string_view sound) const { platform.speaker.play(sound); }
    void stop_all_sounds() const { platform.speaker.stop_all(); }
};

/// Brings a screen to life, usually by `context.visit.run<Controller>(context, ...)`.
using SetUp = std::function<void(const Context& context)>;

}  // namespace quorvel
