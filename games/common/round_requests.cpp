/*
 * Builds the request fields for a player and a bet, and sends the bet with its outcome sorted into
 * callbacks. The bet form extends the player form, so both name the player alike.
 */
#include "games/common/round_requests.h"

#include "platform/number_text.h"

namespace quorvel {

Form player_form(const LoginState& login, std::string_view game_id) {
    return {{"uid", plain_number(login.uid)}, {"game_id", std::string(game_id)}, {"dev", login.dev}};
}

Form bet_form(const LoginState& login, std::string_view game_id, const Stakes& stakes,
              std::string game_play) {
    Form form = player_form(login, game_id);
    form["bet_values"] = "[" + comma_list(stakes.values()) + "]";
    // The balance as it stands when the form is built, not when the answer comes.
    form["current_balance"] = plain_number(login.game_balance);
    form["total_bet"] = plain_number(stakes.total());
    form["game_play"] = std::move(game_play);
    return form;
}

void send_bet(const Context& context, const Form& form, Step on_accepted, Step on_failure) {
    const auto completed_betok = [&context, on_accepted = std::move(on_accepted),
                                  on_failure](const Answer& answer) {
        // Only a status of false with "Expired" leads to the login, and then neither callback
        // runs. A status that is neither true nor false counts as a failure.
        if (answer["status"].is_true()) return on_accepted();
        if (answer["status"].is_false() && answer["msg"].is("Expired")) return context.show_login();
        on_failure();
    };
    context.api.call("bet", form,
                     {completed_betok, [on_failure = std::move(on_failure)](Failure) { on_failure(); }});
}

}  // namespace quorvel
