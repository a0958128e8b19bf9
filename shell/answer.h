#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quorvel {

/// Thrown by the reading of an answer that cannot be used. Read all of an answer before acting on any of it.
struct Unreadable : std::exception {};

/// A server's JSON answer, or one value inside it, possibly a missing one.
class Answer {
public:
    Answer() = default;

    /// Throws Unreadable for a text that is not JSON or is the JSON null.
    static Answer parse(std::string_view body);

    Answer operator[](std::string_view key) const;

    /// Neither missing nor null.
    bool present() const;
    bool is_text() const;
    bool is_list() const;
    bool is(std::string_view text) const;

    /// The strict comparison: only the JSON booleans match.
    bool is_true() const;
    bool is_false() const;

    /// The loose comparison: also 1 and 0, as numbers or as texts.
    bool loosely_true() const { return present() && read_as_number() == 1.0; }
    bool loosely_false() const { return present() && read_as_number() == 0.0; }

    /// A text as it is, a number or boolean written out, anything else as the empty text.
    std::string text() const;

    /// A number or a numeric text.
    std::optional<double> numeric() const;

    /// As `numeric`; besides, true is 1, and false, null and the empty text are 0.
    std::optional<double> read_as_number() const;

    /// A numeric value that is a whole number from `lowest` to `highest`.
    std::optional<int> whole_within(int lowest, int highest) const;

    /// The first entries of a list; anything else has none.
    std::vector<Answer> list(std::size_t most) const;

    // Each of these throws Unreadable unless the value is what it names.

    /// A numeric value small enough for single points to count, such as a balance.
    double number() const;

    /// A stake or a win: not negative, and 0 when missing.
    double amount() const;

    /// A result to be spun: a whole number from `lowest` to `highest`.
    int whole_number(int lowest, int highest) const;

    /// Seconds gone in a round, cut to a whole number and held so that at least one is left.
    int elapsed_seconds(int round_length) const;

private:
    explicit Answer(std::shared_ptr<const nlohmann::json> value) : value_(std::move(value)) {}

    std::shared_ptr<const nlohmann::json> value_;
};

}  // namespace quorvel
