/*
 * Turns a server list into history entries, one for one.
 */
#include "games/common/history.h"

namespace quorvel {
namespace {

constexpr std::size_t beyond_any_strip = 20;
constexpr int largest_result = 999;

std::optional<History::Entry> read_entry(const Answer& entry) {
    // An absent entry keeps its place as null, so later results stay in their own slots.
    if (!entry.present()) return std::nullopt;
    return History::Entry{entry.text(), entry.whole_within(-largest_result, largest_result)};
}

}  // namespace

History::History(const Answer& list) {
    for (const Answer& entry : list.list(beyond_any_strip)) entries_.push_back(read_entry(entry));
}

}  // namespace quorvel
