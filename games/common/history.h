#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/common/tables/roulette_numbers.h"
#include "shell/answer.h"

namespace quorvel {

/// The server's list of recent results, for a history strip.
class History {
public:
    struct Entry {
        std::string text;           ///< as received
        std::optional<int> number;  ///< if it is a small whole number

        /// Anything that is no roulette number counts as black.
        PocketColour colour() const { return number ? colour_of(*number) : PocketColour::black; }
        PocketColour single_zero_colour() const {
            return number == double_zero ? PocketColour::black : colour();
        }
    };

    History() = default;

    /// Anything that is no list is an empty one.
    explicit History(const Answer& list);

    /// Calls `draw(slot, entry)` for each of a strip's slots that has an entry.
    void for_each_slot(int slot_count, auto draw) const {
        for (int slot = 0; slot < slot_count && slot < std::ssize(entries_); ++slot) {
            if (const auto& entry = entries_[slot]) draw(slot, *entry);
        }
    }

private:
    std::vector<std::optional<Entry>> entries_;
};

}  // namespace quorvel
