#pragma once

#include <chrono>
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "practice/server.h"

namespace quorvel::practice {

using namespace std::chrono_literals;
using Json = nlohmann::json;

/// Matches an answer that holds at least these keys with these values.
MATCHER_P(HoldsJson, expected, "holds " + Json(expected).dump()) {
    for (const auto& [key, value] : expected.items()) {
        if (!arg.contains(key) || arg.at(key) != value) {
            *result_listener << "which differs in " << key;
            return false;
        }
    }
    return true;
}

inline auto Holds(const Json::object_t& keys) {
    return HoldsJson(Json(keys));
}

/// A list of `count` stakes, 0 but for those given by their index.
inline Json stakes(int count, const std::map<int, Json>& placed = {}) {
    Json list(count, 0);
    for (const auto& [index, stake] : placed) list[index] = stake;
    return list;
}

/// A server whose time and luck the test sets, with one player logged in. Every history opens as zeros.
class PracticeTest : public testing::Test {
protected:
    Json send(const std::string& target, const std::string& form) {
        return Json::parse(server.answer(now, target, form));
    }

    Json login(const std::string& name, const std::string& password) {
        return send("/api/login?0.25", "username=" + name + "&password=" + password);
    }

    Json call(const std::string& operation, const std::string& form) {
        return send("/api/" + operation + "?api_token=" + token, form);
    }

    Json ask(const std::string& operation, const std::string& game_id) {
        return call(operation, "game_id=" + game_id);
    }

    double credit() { return call("credit", "").at("credit"); }

    Time now{0};
    int result = 0;
    int results_drawn = 0;
    bool lucky = false;
    int secrets = 0;

    Server server{{
        .draw_result =
            [this](std::string_view, int count) {
                ++results_drawn;
                return result % count;
            },
        .draw = [this](int count) { return lucky ? count - 1 : 0; },
        .new_secret = [this] { return "secret" + std::to_string(++secrets); },
        .digest = [](std::string_view password,
                     std::string_view salt) { return std::string(salt) + ':' + std::string(password); },
    }};
    std::string token = login("ann", "tulip").at("api_token");
};

}  // namespace quorvel::practice
