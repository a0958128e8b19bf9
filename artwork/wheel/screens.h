/*
 * Declares the layout functions that fill a screen for two wheel games.
 */
#pragma once

#include "platform/node.h"

namespace quorvel::artwork {

void lay_out_fun_target(Node& screen);
void lay_out_titli_sorat(Node& screen);

}  // namespace quorvel::artwork
