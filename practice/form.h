#pragma once

#include <map>
#include <string>
#include <string_view>

namespace quorvel::practice {

/// The fields of a URL-encoded form or query.
class Form {
public:
    explicit Form(std::string_view encoded);

    /// Empty for a field that was not sent.
    std::string_view operator[](std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> fields_;
};

}  // namespace quorvel::practice
