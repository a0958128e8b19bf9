#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/common/stakes.h"
#include "platform/data_grid.h"
#include "shell/context.h"

namespace quorvel::triple_chance {

/// The popup with the play slip, the game history and the rules.
class InfoPopup {
public:
    InfoPopup(const Context& context, const Stakes& stakes);

    /// Opens on the play slip, with the cells that are staked now.
    void display_info_popup_fn();

    /// Asks the server for the game history.
    void view_summary_fn();

private:
    /// The singles, the doubles or the triples on the play slip.
    struct Section {
        std::string name;
        int first_cell;
        int cell_count;
        std::vector<int> selected{};
        int first_shown = 0;
    };
    enum class Tab { play_slip, game_history, rules };

    void show_tab(Tab tab) const;
    void turn_page(Section& section, int pages) const;

    void completed_gamesummary_fn(const Answer& answer);

    const Context& context_;
    const Stakes& stakes_;
    Node& popup_ = context_.visit.get("gameinfoMc");
    Node& playslip_mc_ = popup_.get("playslip_mc");
    DataGrid& summary_grid_ = popup_.get<DataGrid>("summary_grid");
    Text& total_won_txt_ = popup_.get<Text>("total_won_txt");
    Text& total_play_txt_ = popup_.get<Text>("total_play_txt");
    std::array<Section, 3> sections_;
};

}  // namespace quorvel::triple_chance
