/*
 * Declares the builders that put the summary and rules pages on a timed roulette screen.
 */
#pragma once

#include "games/common/tables/timed_roulettes.h"
#include "platform/node.h"

namespace quorvel::artwork {

void add_summary_page(Node& screen, const TimedVariant& variant, Colour felt);
void add_rules_page(Node& screen, const TimedVariant& variant, Colour felt);

}  // namespace quorvel::artwork
