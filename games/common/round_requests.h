#pragma once

#include <string>
#include <string_view>

#include "games/common/stakes.h"
#include "shell/context.h"

namespace quorvel {

/// The fields that name the player and the game in a bet, win or take request.
Form player_form(const LoginState& login, std::string_view game_id);

/// The fields that every game's bet request has.
Form bet_form(const LoginState& login, std::string_view game_id, const Stakes& stakes, std::string game_play);

/// Sends a bet, once. An expired login logs the player out; every other way of not being accepted is a
/// failure.
void send_bet(const Context& context, const Form& form, Step on_accepted, Step on_failure);

}  // namespace quorvel
