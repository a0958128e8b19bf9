/*
 * Calls one factory for each game and returns the results in calling order, so a new game joins
 * the client by one more push_back, placed where it should stand in the list.
 */
#include "app/games.h"

#include "games/classic_roulette/game.h"
#include "games/timed_roulette/game.h"
#include "games/triple_chance/game.h"
#include "games/wheel/games.h"

namespace quorvel {

Games make_games() {
    Games games;
    games.push_back(classic_roulette::make_fun_roulette());
    games.push_back(classic_roulette::make_european_roulette());
    games.push_back(wheel::make_fun_target());
    games.push_back(wheel::make_titli_sorat());
    games.push_back(timed_roulette::make_green_roulette());
    games.push_back(timed_roulette::make_blue_roulette());
    games.push_back(triple_chance::make_triple_chance());
    return games;
}

}  // namespace quorvel
