#pragma once

#include <memory>
#include <vector>

#include "tests/harness/game_guide.h"
#include "tools/soak/faults.h"

namespace quorvel::soak {

/// Throws unless the condition holds.
void require(bool condition, const char* otherwise);

/// Keeps its own account of the points that the player has paid for stakes not yet sent, from the movements
/// of the balance alone, and holds the screen and the wire against it.
class Auditor {
public:
    Auditor(harness::Rig& rig, Counts& rounds) : rig_(rig), rounds_(rounds) {}

    /// After anything that the client did by itself: a timer, a frame.
    void after_time();
    void after_input();

    /// After answers or messages, which may replace the balance.
    void after_network();

    void allow_repeated_post() { repeat_allowed_ = true; }

private:
    bool begin_new_visit();
    void check_traffic();
    void check_bet(const harness::Request& request);
    void check_table();
    double stakes_shown() const;

    harness::Rig& rig_;
    Counts& rounds_;
    std::weak_ptr<Visit> visit_;
    const harness::GameGuide* guide_ = nullptr;
    std::vector<std::pair<const Node*, std::string>>
        stake_texts_;  // a holder, and the name of the text on it
    std::size_t requests_seen_ = 0;
    double balance_ = 0;
    double paid_ = 0;
    double last_posted_ = 0;
    bool repeat_allowed_ = false;
};

}  // namespace quorvel::soak
