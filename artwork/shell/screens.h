/*
 * Declares the functions that lay out the login and the lobby.
 */
#pragma once

#include "platform/node.h"

namespace quorvel::artwork {

void lay_out_login(Node& screen, bool practice);
void lay_out_lobby(Node& screen);

}  // namespace quorvel::artwork
