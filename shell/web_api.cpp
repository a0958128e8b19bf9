/*
 * Builds the URL and the form body of each request to the server and turns the raw outcome into a
 * call of one of the sender's handlers. Most requests pass through post(), whose guard ties the
 * outcome to the visit, and the express bet goes out without one. The token is read from the login
 * state at the time of sending, so a login must have filled it before call() or credit().
 */
#include "shell/web_api.h"

#include "platform/number_text.h"

namespace quorvel {
namespace {

std::string percent_encoded(std::string_view text) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view hex_digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        if (unreserved.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // A plain char may be negative, which would spoil the indexes. For ä the first byte is
            // 195, so 195 / 16 = 12 and 195 % 16 = 3 give %C3.
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', hex_digits[byte / 16], hex_digits[byte % 16]};
        }
    }
    return encoded;
}

std::string encoded(const Form& form) {
    std::string body;
    // The map yields the fields sorted by name, not in the order written by the caller. Names go
    // out unencoded, so they must be plain.
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += name + '=' + percent_encoded(value);
    }
    return body;
}

void deliver(const HttpOutcome& outcome, const Outcomes& outcomes) {
    if (outcome.kind == HttpOutcome::Kind::network_error) return outcomes.on_failure(Failure::network);
    if (outcome.kind == HttpOutcome::Kind::security_error) return outcomes.on_failure(Failure::security);
    // The handler runs inside the try as well, so whatever it changed before throwing Unreadable
    // stays changed when on_failure follows.
    try {
        outcomes.on_answer(Answer::parse(outcome.body));
    } catch (const Unreadable&) {
        outcomes.on_failure(Failure::unreadable);
    }
}

}  // namespace

void WebApi::call(std::string_view operation, const Form& form, Outcomes outcomes) const {
    post(token_url(operation), form, std::move(outcomes));
}

void WebApi::login(const Form& form, Outcomes outcomes) const {
    post(server_.origin(server_.web_port) + "/api/login?" + cache_breaker(), form, std::move(outcomes));
}

void WebApi::credit(Outcomes outcomes) const {
    // The token has already opened the query, so this parameter is joined with an ampersand.
    post(token_url("credit") + "&cookie=" + cache_breaker(), {}, std::move(outcomes));
}

void WebApi::post_express(const Form& form) const {
    platform_.http.post(server_.origin(server_.tpl_express_port) + "/index", encoded(form),
                        [](const HttpOutcome&) {});
}

std::string WebApi::token_url(std::string_view operation) const {
    return server_.origin(server_.web_port) + "/api/" + std::string(operation) +
           "?api_token=" + percent_encoded(login_.api);
}

std::string WebApi::cache_breaker() const {
    return plain_number(platform_.device.random_fraction());
}

void WebApi::post(const std::string& url, const Form& form, Outcomes outcomes) const {
    platform_.http.post(url, encoded(form),
                        visit_.guard([outcomes = std::move(outcomes)](const HttpOutcome& outcome) {
                            deliver(outcome, outcomes);
                        }));
}

}  // namespace quorvel
