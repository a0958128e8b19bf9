/*
 * Turns a screen's identifier or a clip's name into a newly built object. For a screen it makes an
 * empty root node and passes it to that screen's layout function, which receives it by reference;
 * the caller gets the root as a shared pointer.
 */
#include "artwork/library.h"

#include "artwork/classic_roulette/screens.h"
#include "artwork/roulette/table.h"
#include "artwork/shell/screens.h"
#include "artwork/timed_roulette/screens.h"
#include "artwork/triple_chance/screens.h"
#include "artwork/wheel/screens.h"

namespace quorvel::artwork {

std::shared_ptr<Node> Library::screen(Screen screen) {
    auto root = std::make_shared<Node>();
    switch (screen) {
        case Screen::login: lay_out_login(*root, practice_); break;
        case Screen::lobby: lay_out_lobby(*root); break;
        case Screen::fun_roulette: lay_out_fun_roulette(*root); break;
        case Screen::european_roulette: lay_out_european_roulette(*root); break;
        // The two timed games share one layout function and differ only in the description passed
        // to it.
        case Screen::green_roulette: lay_out_timed_roulette(*root, green_roulette); break;
        case Screen::blue_roulette: lay_out_timed_roulette(*root, blue_roulette); break;
        case Screen::fun_target: lay_out_fun_target(*root); break;
        case Screen::titli_sorat: lay_out_titli_sorat(*root); break;
        case Screen::triple_chance: lay_out_triple_chance(*root); break;
    }
    return root;
}

std::shared_ptr<Node> Library::library_clip(std::string_view name) {
    // The first two names share one maker and differ in scale alone. An unknown name throws
    // instead of returning null.
    if (name == "coinsss") return make_table_coin(1);
    if (name == "disp_coin") return make_table_coin(timed_table_coin_scale);
    if (name == "history_item") return make_history_item();
    throw std::logic_error("the library has no such clip: " + std::string(name));
}

}  // namespace quorvel::artwork
