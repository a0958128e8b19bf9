#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace quorvel::practice {

using Json = nlohmann::json;
using Stakes = std::vector<double>;

/// Text that is no JSON reads as a value without members. What was read may be nested without bound, so it is
/// only looked into and never copied, which would recurse.
Json read_json(std::string_view text);
std::string write_json(const Json& value);

/// Null when there is no such member.
const Json& member(const Json& object, const std::string& key);

/// Empty when the member is no text.
std::string_view text_member(const Json& object, const std::string& key);

/// None unless it is a list of `count` whole numbers from 0 to `cap`.
std::optional<Stakes> read_stakes(const Json& list, int count, double cap);
double total(const Stakes& stakes);

/// A whole amount is written without a fraction, as the player may see it as it comes.
Json amount(double points);

Json success(Json keys = Json::object());

/// The login and the start carry their reason in `message`; everything else uses `msg`.
Json refusal(std::string_view reason, const char* key = "msg");

}  // namespace quorvel::practice
