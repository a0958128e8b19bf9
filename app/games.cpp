#include "app/games.h"

namespace quorvel {

Games make_games() {
    Games games;
    return games;
}

}  // namespace quorvel
