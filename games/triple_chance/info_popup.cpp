/*
 * Fills the popup's play slip from the current stakes and its history grid from a server answer.
 * Pressing a tab button goes through show_tab(), which shows one page and hides the other two. The
 * slip keeps a list of cells per section, made when the slip is opened and thinned out by
 * turn_page(). The history is requested anew at each press of its button, and
 * completed_gamesummary_fn() puts the answer into the grid and the totals.
 */
#include "games/triple_chance/info_popup.h"

#include "games/common/looks.h"
#include "games/triple_chance/cells.h"
#include "games/triple_chance/wire.h"
#include "platform/clip.h"

namespace quorvel::triple_chance {
namespace {

// These keys link the grid's columns to the values in each row, so set_columns() and read_rows()
// must use the same ones.
const std::string id_field = "triple90_history_id";
const std::string play_field = "triple90_history_play";
const std::string win_field = "triple90_history_Win";
const std::string result_field = "triple90_history_result";

// More than a day of rounds. Every row costs memory and time in every frame, and an answer could hold
// hundreds of thousands.
constexpr std::size_t most_summary_rows = 1000;

// Pads short text to three digits: "7" becomes "007" and "42" becomes "042". Longer text, and a
// result that is not text, passes through as it is.
std::string padded_result(const Answer& result) {
    std::string text = result.text();
    if (!result.is_text() || text.size() > 2) return text;
    return (text.size() == 2 ? "0" : "00") + text;
}

std::vector<DataGrid::Row> read_rows(const Answer& data) {
    std::vector<DataGrid::Row> rows;
    for (const Answer& row : data.list(most_summary_rows)) {
        rows.push_back({{id_field, row["game_id"].text()},
                        {play_field, plain_number(row["play"].numeric().value_or(0))},
                        {win_field, row["win"].text()},
                        {result_field, padded_result(row["result"])}});
    }
    return rows;
}

}  // namespace

InfoPopup::InfoPopup(const Context& context, const Stakes& stakes)
    : context_(context),
      stakes_(stakes),
      sections_{{{"single", first_single, single_cell.count},
                 {"double", first_double, double_cell.count},
                 {"triple", first_triple, triple_cell.count}}} {
    summary_grid_.set_columns(
        {{"Game ID", id_field}, {"Play", play_field}, {"Win", win_field}, {"Result", result_field}});
    popup_.get("playSlipBt").hook(Pointer::press, [this] { display_info_popup_fn(); });
    popup_.get("gameHistory_bt").hook(Pointer::press, [this] {
        show_tab(Tab::game_history);
        view_summary_fn();
    });
    popup_.get("rules_bt").hook(Pointer::press, [this] { show_tab(Tab::rules); });
    popup_.get("closeBtn").hook(Pointer::press, [this] { popup_.visible = false; });
    // The hooks refer to the sections inside this object, so the popup must not be moved once it
    // is built.
    for (Section& section : sections_) {
        playslip_mc_.get(section.name + "_left").hook(Pointer::press, [this, &section] {
            turn_page(section, -1);
        });
        playslip_mc_.get(section.name + "_right").hook(Pointer::press, [this, &section] {
            turn_page(section, +1);
        });
    }
}

void InfoPopup::display_info_popup_fn() {
    popup_.visible = true;
    show_tab(Tab::play_slip);
    for (Section& section : sections_) {
        section.selected.clear();
        // Lists every cell of the section, staked or not; the turn_page() call below removes those
        // without a stake.
        for (int cell = section.first_cell; cell < section.first_cell + section.cell_count; ++cell) {
            section.selected.push_back(cell);
        }
        section.first_shown = 0;
        turn_page(section, 0);
    }
}

void InfoPopup::show_tab(Tab tab) const {
    const auto set = [&](Tab which, const char* button, const char* page) {
        popup_.get<Clip>(button).show_look(which == tab ? look::lit : look::idle);
        popup_.get(page).visible = which == tab;
    };
    set(Tab::play_slip, "playSlipBt", "playslip_mc");
    set(Tab::game_history, "gameHistory_bt", "summary_grid");
    set(Tab::rules, "rules_bt", "content_scrollpane");
    // The totals belong to the history page and are left alone here until its answer arrives. The
    // other two pages empty and hide them.
    if (tab == Tab::game_history) return;
    for (Text* total : {&total_won_txt_, &total_play_txt_}) {
        total->text.clear();
        total->visible = false;
    }
}

void InfoPopup::turn_page(Section& section, int pages) const {
    const int first = section.first_shown + pages * play_slip_rows;
    // A step before the first page or past the last one is ignored. If a page had 10 rows and 23
    // cells were listed, the pages would start at 0, 10 and 20, and a step to 30 would do nothing.
    if (pages != 0 && (first < 0 || first >= std::ssize(section.selected))) return;
    // Cells whose stake has gone since the slip was opened drop out here. Cells staked since then
    // are not added until it is opened again.
    std::erase_if(section.selected, [this](int cell) { return stakes_.value(cell) == 0; });
    section.first_shown = first;

    for (int row = 0; row < play_slip_rows; ++row) {
        // Builds the field's name from section, column and row, such as "double_play3".
        const auto field = [&](const char* column) -> std::string& {
            return playslip_mc_.get<Text>(section.name + column + std::to_string(row)).text;
        };
        if (first + row >= std::ssize(section.selected)) {
            // Rows past the end of the list are blanked, or they would still show the cells of the
            // page before.
            for (const char* column : {"_no", "_play", "_win"}) field(column).clear();
            continue;
        }
        const int cell = section.selected[first + row];
        field("_no") = string_no(cell);
        field("_play") = plain_number(stakes_.value(cell));
        field("_win") = plain_number(stakes_.value(cell) * kind_of(cell).winvalue);
    }
}

void InfoPopup::view_summary_fn() {
    context_.api.call("gamesummary", {{"game_id", game_id}},
                      {.on_answer = [this](const Answer& answer) { completed_gamesummary_fn(answer); },
                       .on_failure =
                           [this](Failure failure) {
                               // Only an unreadable answer brings the totals into view; other
                               // failures change nothing here.
                               if (failure == Failure::unreadable) {
                                   total_won_txt_.visible = total_play_txt_.visible = true;
                               }
                           }});
}

void InfoPopup::completed_gamesummary_fn(const Answer& answer) {
    const bool granted = answer["status"].loosely_true();
    // A refused request empties the grid, so rows from an earlier request do not stay. The totals
    // become visible in both cases, but get new text only if the request was granted.
    summary_grid_.set_rows(granted ? read_rows(answer["data"]) : std::vector<DataGrid::Row>{});
    total_won_txt_.visible = total_play_txt_.visible = true;
    if (!granted) return;
    total_won_txt_.text = "Total win : " + answer["total_won"].text();
    total_play_txt_.text = "Total play : " + answer["total_bet"].text();
}

}  // namespace quorvel::triple_chance
