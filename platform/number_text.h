#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// How amounts are written on the screen and the wire: never as "-0", and never with an exponent.

namespace quorvel {

/// The shortest digits that read back to the same value: 1500, 477.5.
std::string plain_number(double value);

/// 1500.00
std::string two_decimals(double value);

/// A number that is not negative, with zeros in front up to `digits`: 007.
std::string zero_padded(int value, int digits);

/// Plain numbers joined by commas, without blanks.
std::string comma_list(std::span<const double> values);

/// The finite number that a decimal text spells, blanks around it aside.
std::optional<double> parse_number(std::string_view text);

}  // namespace quorvel
