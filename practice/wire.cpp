/*
 * Reads untrusted JSON without exceptions and builds the answers. Lookups go through member, so a
 * missing key, a value of the wrong type and unreadable text all end in a null or empty value that
 * callers can test.
 */
#include "practice/wire.h"

#include <cmath>
#include <cstdint>
#include <numeric>

namespace quorvel::practice {

Json read_json(std::string_view text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

std::string write_json(const Json& value) {
    // Bytes that are not valid UTF-8 are replaced, as dump would otherwise throw on them.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, const std::string& key) {
    // Static, because the function returns a reference that must outlast the call.
    static const Json null;
    const auto found = object.find(key);
    return found == object.end() ? null : *found;
}

std::string_view text_member(const Json& object, const std::string& key) {
    const Json& value = member(object, key);
    return value.is_string() ? value.get_ref<const std::string&>() : std::string_view();
}

std::optional<Stakes> read_stakes(const Json& list, int count, double cap) {
    if (!list.is_array() || std::ssize(list) != count) return std::nullopt;
    Stakes stakes;
    for (const Json& entry : list) {
        if (!entry.is_number()) return std::nullopt;
        const auto stake = entry.get<double>();
        // The test is on the value, not on how it is written: 2.0 passes and 2.5 does not.
        if (stake < 0 || stake > cap || stake != std::floor(stake)) return std::nullopt;
        stakes.push_back(stake);
    }
    return stakes;
}

double total(const Stakes& stakes) {
    return std::accumulate(stakes.begin(), stakes.end(), 0.0);
}

Json amount(double points) {
    return points == std::floor(points) ? Json(static_cast<std::int64_t>(points)) : Json(points);
}

Json success(Json keys) {
    keys["status"] = true;
    return keys;
}

Json refusal(std::string_view reason, const char* key) {
    return {{"status", false}, {key, reason}};
}

}  // namespace quorvel::practice
