#pragma once

#include <memory>

#include "games/common/tables/timed_roulettes.h"
#include "platform/node.h"

namespace quorvel::artwork {

void lay_out_timed_roulette(Node& screen, const TimedVariant& variant);

/// A row of the round summary.
std::shared_ptr<Node> make_history_item();

}  // namespace quorvel::artwork
