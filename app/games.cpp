#include "app/games.h"

#include "games/classic_roulette/game.h"

namespace quorvel {

Games make_games() {
    Games games;
    games.push_back(classic_roulette::make_fun_roulette());
    games.push_back(classic_roulette::make_european_roulette());
    return games;
}

}  // namespace quorvel
