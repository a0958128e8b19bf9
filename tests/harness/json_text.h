#pragma once

#include <string>

namespace quorvel::harness {

/// A JSON object of the `usual` members and then the `more` of a test case, which win where a key is in both.
inline std::string object_with(const std::string& usual, const std::string& more) {
    return '{' + usual + (more.empty() ? "" : ", ") + more + '}';
}

/// One member with a whole number, to be joined with others.
inline std::string member(const std::string& key, int value) {
    return '"' + key + "\": " + std::to_string(value);
}

}  // namespace quorvel::harness
