/*
 * Declares the call that fills a node with Triple Chance's screen.
 */
#pragma once

#include "platform/node.h"

namespace quorvel::artwork {

void lay_out_triple_chance(Node& screen);

}  // namespace quorvel::artwork
