/*
 * Parses URL-encoded text into a map of fields. The constructor cuts at each "&", then at the
 * field's first "=", and decodes both halves only afterwards, so an escaped separator stays part
 * of its name or value.
 */
#include "practice/form.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace quorvel::practice {
namespace {

constexpr std::size_t escape_length = 3;

std::optional<char> leading_escape(std::string_view text) {
    if (text.size() < escape_length || text.front() != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* const end = text.data() + escape_length;
    // Both digits must be used up: "%2F" gives a slash, while "%2G" stops at the G and is no
    // escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

/// A percent sign that starts no escape stands for itself.
std::string decoded(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto escaped = leading_escape(text);
        plain += escaped.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(escaped ? escape_length : 1);
    }
    return plain;
}

/// Takes everything up to the separator, and the separator, off the text.
std::string_view cut(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and the minimum keeps the removal within it.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

}  // namespace

Form::Form(std::string_view encoded) {
    while (!encoded.empty()) {
        std::string_view field = cut(encoded, '&');
        const std::string_view name = cut(field, '=');
        // The first of two equal names wins: "a=1&a=2" reads as 1.
        fields_.emplace(decoded(name), decoded(field));
    }
}

std::string_view Form::operator[](std::string_view name) const {
    const auto found = fields_.find(name);
    return found == fields_.end() ? std::string_view() : found->second;
}

}  // namespace quorvel::practice
