/*
 * Wraps a server's JSON so that its values can be read loosely or strictly. Each Answer points at
 * one value but shares ownership of the whole document, and an empty pointer stands for a missing
 * value, so lookups can be chained without checks. Most number readings build on numeric: some
 * return nothing on a mismatch, the others throw Unreadable.
 */
#include "shell/answer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/number_text.h"

namespace quorvel {
namespace {

// Beyond this a double skips whole numbers, and a coin could be placed for nothing.
constexpr double largest_exact = 0x1p53;

}  // namespace

Answer Answer::parse(std::string_view body) {
    auto value = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded() || value.is_null()) throw Unreadable{};
    return Answer(std::make_shared<const nlohmann::json>(std::move(value)));
}

Answer Answer::operator[](std::string_view key) const {
    if (!value_) return {};
    const auto found = value_->find(key);
    // The new pointer aims at the member but keeps the whole document alive, so it stays valid
    // after the parent Answer is gone.
    return found == value_->end() ? Answer{} : Answer({value_, &*found});
}

bool Answer::present() const {
    return value_ && !value_->is_null();
}

bool Answer::is_text() const {
    return value_ && value_->is_string();
}

bool Answer::is_list() const {
    return value_ && value_->is_array();
}

bool Answer::is(std::string_view text) const {
    return is_text() && value_->get_ref<const std::string&>() == text;
}

bool Answer::is_true() const {
    return value_ && value_->is_boolean() && value_->get<bool>();
}

bool Answer::is_false() const {
    return value_ && value_->is_boolean() && !value_->get<bool>();
}

std::string Answer::text() const {
    if (is_text()) return value_->get<std::string>();
    if (value_ && value_->is_boolean()) return value_->dump();
    const auto value = numeric();
    return value ? plain_number(*value) : "";
}

std::optional<double> Answer::numeric() const {
    if (is_text()) return parse_number(value_->get_ref<const std::string&>());
    if (value_ && value_->is_number()) return value_->get<double>();
    return std::nullopt;
}

std::optional<double> Answer::read_as_number() const {
    if (is_true()) return 1;
    // A null that is present counts as 0, but a missing value falls through and gives nothing.
    if (is_false() || is("") || (value_ && value_->is_null())) return 0;
    return numeric();
}

std::optional<int> Answer::whole_within(int lowest, int highest) const {
    const auto value = numeric();
    // The range is checked before the cast, which would be undefined for a value too large for
    // int. Both 7.0 and the text 7 pass, while 7.5 does not.
    if (!value || *value < lowest || *value > highest || *value != std::trunc(*value)) return std::nullopt;
    return static_cast<int>(*value);
}

std::vector<Answer> Answer::list(std::size_t most) const {
    std::vector<Answer> entries(is_list() ? std::min(value_->size(), most) : 0);
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = Answer({value_, &(*value_)[i]});
    return entries;
}

double Answer::number() const {
    const auto value = numeric();
    if (!value || std::abs(*value) > largest_exact) throw Unreadable{};
    return *value;
}

double Answer::amount() const {
    // Missing, null and false must be caught here, because number would throw on them.
    if (!present() || loosely_false()) return 0;
    const double value = number();
    if (value < 0) throw Unreadable{};
    return value;
}

int Answer::whole_number(int lowest, int highest) const {
    const auto value = whole_within(lowest, highest);
    if (!value) throw Unreadable{};
    return *value;
}

int Answer::elapsed_seconds(int round_length) const {
    // In a round of 60 seconds, 75.9 becomes 59, 12.7 becomes 12 and -3 becomes 0. The round must
    // last at least one second, or the bounds of the clamp would cross.
    return static_cast<int>(std::clamp(number(), 0.0, round_length - 1.0));
}

}  // namespace quorvel
