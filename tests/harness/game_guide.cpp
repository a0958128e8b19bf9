/*
 * Describes seven games as data, so that a test can stake, hear a result and leave without knowing
 * which game it plays. The builders at the top list the staking places of each game with the text
 * that shows the stake and its cap. game_guides() joins them with screen names, buttons and
 * sounds, and guide_to() finds the entry for a screen. The GameGuide methods then drive a Rig
 * using only those entries.
 */
#include "tests/harness/game_guide.h"

#include "games/common/tables/bet_table.h"
#include "games/common/tables/triple_chance_board.h"

namespace quorvel::harness {
namespace {

using Positions = std::vector<GameGuide::Position>;

Positions roulette_positions(const BetTable& table, const std::string& holder = "") {
    Positions positions;
    for (const BetPosition& position : table.positions()) {
        // `holder` is the path of the node around the table and must end in a dot, as
        // "roulette_table." does. It stays empty where the positions lie directly on the screen.
        positions.push_back({holder + position.name, holder + position.name + ".txt", BetTable::stake_cap});
    }
    return positions;
}

Positions wheel_positions(const std::string& prefix, int count) {
    Positions positions;
    for (int i = 0; i < count; ++i) {
        // The stake texts are named "bet_txt0" and so on in both wheel games, so only the button
        // name takes the prefix.
        positions.push_back({prefix + std::to_string(i), "bet_txt" + std::to_string(i), 5000});
    }
    return positions;
}

Positions triple_chance_cells() {
    Positions cells;
    const auto add = [&](const std::string& prefix, int count, const CellKind& kind) {
        for (int i = 0; i < count; ++i) {
            cells.push_back(
                {prefix + std::to_string(i), prefix + std::to_string(i) + ".value_txt", kind.maxvalue});
        }
    };
    add("single_", 10, single_cell);
    add("double_window.point_", 100, double_cell);
    // Window and point together make the triple number: point 7 in window 4 is 407. With the 10
    // singles and 100 doubles this gives 1110 cells.
    for (int window = 0; window < 10; ++window) {
        add("tripple_window_" + std::to_string(window) + ".point_", 100, triple_cell);
    }
    return cells;
}

}  // namespace

const std::vector<GameGuide>& game_guides() {
    // The list is built on the first call and stays unchanged, so references and pointers into it
    // remain valid. Values follow the field order of GameGuide. An empty take button means there
    // is no win to take by hand, and the result sound may be just the start of a name, as
    // "titli_snd_" is for "titli_snd_rooster".
    static const std::vector<GameGuide> guides{
        {"Fun Roulette",
         Screen::fun_roulette,
         "16",
         "Pellam_FunRoulette",
         "roulette_total_bet_txt",
         {"roulette_exit_btn"},
         "roulette_take_btn",
         "roul_wheel_end",
         roulette_positions(BetTable::with_double_zero(), "roulette_table.")},
        {"European Roulette",
         Screen::european_roulette,
         "19",
         "PellamEuropeanRoulette_icon",
         "NewRoul_total_bet_txt",
         {"NewRoul_exit_btn"},
         "NewRoul_take_btn",
         "roul_wheel_end",
         roulette_positions(BetTable::single_zero())},
        {"Green Roulette",
         Screen::green_roulette,
         "140",
         "greenRoulette_icon",
         "totalBets_text",
         {"home_btn", "roulette_networkerror"},
         "",
         "roul_ending",
         roulette_positions(BetTable::single_zero())},
        {"Blue Roulette",
         Screen::blue_roulette,
         "141",
         "blueRoulette_icon",
         "totalBets_text",
         {"home_btn", "roulette_networkerror"},
         "",
         "roul_ending",
         roulette_positions(BetTable::single_zero())},
        {"Fun Target",
         Screen::fun_target,
         "18",
         "Pellam_FunTarget",
         "fortune_total_bet_txt",
         {"fortune_exit_btn"},
         "fortune_take_btn",
         "for_wheel_end",
         wheel_positions("fortune_bet", 10)},
        {"Titli Sorat",
         Screen::titli_sorat,
         "51",
         "Pellam_Sorat",
         "titli_total_bet_txt",
         {"close_titli", "titli_exit_btn"},
         "",
         "titli_snd_",
         wheel_positions("titli_bet", 12)},
        {"Triple Chance",
         Screen::triple_chance,
         "42",
         "Pellam_TripleChance",
         "tripple_total_bet_txt",
         {"close_triple", "close_tripple_game", "triple_backtolobby", "network_error"},
         "",
         "finalbell",
         triple_chance_cells()},
    };
    return guides;
}

const GameGuide* guide_to(Screen screen) {
    const auto found = std::ranges::find(game_guides(), screen, &GameGuide::screen);
    // A screen without an entry, such as the lobby, gives null.
    return found == game_guides().end() ? nullptr : &*found;
}

bool GameGuide::try_to_stake(Rig& rig) const {
    // An untaken win can block staking, as it does in Fun Target, so it is taken before the
    // balance is read.
    if (!take_button.empty()) rig.click(take_button);
    const double before = rig.game_balance();
    rig.click(positions.front().path);
    // A refused stake leaves the balance alone, so a drop is the sign that it was accepted.
    return rig.game_balance() < before;
}

bool GameGuide::result_heard(Rig& rig) const {
    // take() empties the speaker, so a sound is reported once, and sounds that a test still wants
    // to check must be read before this call.
    return std::ranges::any_of(rig.speaker.take(),
                               [this](const std::string& sound) { return sound.starts_with(result_sound); });
}

void GameGuide::leave(Rig& rig) const {
    // The steps repeat until the screen changes, since an exit may take time to appear or to work.
    // Open pages are closed first so that they do not cover the exits.
    rig.wait_for([&] {
        for (const char* page_closer :
             {"gameinfoMc.closeBtn", "rules.close_btn", "rltBlue_40_rules.close_btn",
              "rltGrn_60_history_pannel.Btn_Close", "rltBlue_40_history_pannel.Btn_Close"}) {
            // Not every game has these pages, so a missing node is passed over.
            const Node* closer = rig.stage.visit().screen().find(page_closer);
            if (closer != nullptr && closer->shown()) rig.click(page_closer);
        }
        for (const std::string& exit : exits) {
            // The screen is checked again for each exit, because the click before may already have
            // left the game.
            if (rig.screen() == screen && rig.shown(exit)) rig.click(exit);
        }
        return rig.screen() != screen;
    });
}

}  // namespace quorvel::harness
