/*
 * Declares the functions that each build one roulette screen on the given node.
 */
#pragma once

#include "platform/node.h"

namespace quorvel::artwork {

void lay_out_fun_roulette(Node& screen);
void lay_out_european_roulette(Node& screen);

}  // namespace quorvel::artwork
