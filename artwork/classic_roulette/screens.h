#pragma once

#include <memory>

#include "platform/node.h"

namespace quorvel::artwork {

void lay_out_fun_roulette(Node& screen);
void lay_out_european_roulette(Node& screen);

/// The coin on a bet position, with its text `txt`.
std::shared_ptr<Node> make_coinsss();

}  // namespace quorvel::artwork
