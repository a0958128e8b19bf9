#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/visit.h"
#include "shell/answer.h"
#include "shell/login_state.h"
#include "shell/server_settings.h"

namespace quorvel {

using Form = std::map<std::string, std::string>;

enum class Failure { network, security, unreadable };

/// What to do with a request's outcome. If `on_answer` throws Unreadable, that is the outcome instead.
struct Outcomes {
    std::function<void(const Answer&)> on_answer;
    std::function<void(Failure)> on_failure = [](Failure) {};
};

/// The envelope of every request to the game server. A request is sent once, and its outcome acts only in the
/// visit that sent it.
class WebApi {
public:
    WebApi(Visit& visit, const Platform& platform, const ServerSettings& server, const LoginState& login)
        : visit_(visit), platform_(platform), server_(server), login_(login) {}

    void call(std::string_view operation, const Form& form, Outcomes outcomes) const;
    void login(const Form& form, Outcomes outcomes) const;
    void credit(Outcomes outcomes) const;

    /// Triple Chance's bet post, whose outcome nobody reads.
    void post_express(const Form& form) const;

private:
    std::string token_url(std::string_view operation) const;
    std::string cache_breaker() const;
    void post(const std::string& url, const Form& form, Outcomes outcomes) const;

    Visit& visit_;
    const Platform& platform_;
    const ServerSettings& server_;
    const LoginState& login_;
};

}  // namespace quorvel
