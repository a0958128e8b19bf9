#include "games/common/history.h"

#include <cmath>

namespace quorvel {
namespace {

std::optional<History::Entry> read_entry(const Answer& entry) {
    if (!entry.present()) return std::nullopt;
    constexpr double beyond_any_result = 1000;
    const auto value = entry.numeric();
    const bool small_and_whole =
        value && std::abs(*value) < beyond_any_result && *value == std::trunc(*value);
    return History::Entry{entry.text(),
                          small_and_whole ? std::optional(static_cast<int>(*value)) : std::nullopt};
}

}  // namespace

History::History(const Answer& list) {
    if (!list.present()) return;
    for (const Answer& entry : list.list()) entries_.push_back(read_entry(entry));
}

}  // namespace quorvel
