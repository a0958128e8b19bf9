/*
 * Converts numbers to text and back with the standard character conversions. `plain_number` and
 * `two_decimals` share `fixed_text`, which also drops the sign of a zero, and `comma_list` builds
 * on `plain_number`. Failed parsing gives an empty optional, not an exception.
 */
#include "platform/number_text.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>

namespace quorvel {
namespace {

// Without a precision `to_chars` picks the shortest digits that read back the same; with one it
// rounds to that many decimals.
template <class... Precision>
std::string fixed_text(double value, Precision... precision) {
    assert(std::isfinite(value));
    std::array<char, 400> buffer;  // the longest double in fixed form has 327 characters
    const auto end =
        std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed, precision...);
    std::string_view text(buffer.begin(), end.ptr);
    // With two decimals -0.004 becomes "-0.00", which holds no other digit, so the sign goes;
    // "-0.01" keeps it.
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string_view::npos) {
        text.remove_prefix(1);
    }
    return std::string(text);
}

}  // namespace

std::string plain_number(double value) {
    return fixed_text(value);
}

std::string two_decimals(double value) {
    return fixed_text(value, 2);
}

std::string zero_padded(int value, int digits) {
    const std::string text = std::to_string(value);
    // Clamping at zero matters when the text is already longer than `digits`: 1234 with 3 digits
    // stays "1234".
    return std::string(std::max<std::ptrdiff_t>(0, digits - std::ssize(text)), '0') + text;
}

std::string comma_list(std::span<const double> values) {
    std::string list;
    for (const double value : values) {
        if (!list.empty()) list += ',';
        list += plain_number(value);
    }
    return list;
}

std::optional<double> parse_number(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // `from_chars` accepts no leading plus. "+-5" keeps its plus and so is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Trailing characters such as in "12abc" are refused, and so are "inf" and "nan", which
    // `from_chars` itself reads.
    if (error != std::errc{} || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace quorvel
