/*
 * Collects the staked rounds and lists them with their totals on a page that opens on demand. Rows
 * are built from gameSummary_ at each opening and thrown away on closing, so a round added
 * meanwhile appears at the next opening.
 */
#include "games/timed_roulette/summary_page.h"

#include "games/common/tables/timed_roulettes.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace quorvel::timed_roulette {

SummaryPage::SummaryPage(Node& page, Artwork& artwork) : page_(page), artwork_(artwork) {
    historyscrlpane_.scroll_bar().alpha = 0;
    page_.get("Btn_Close").hook(Pointer::click, [this] { hide_History_page(); });
    hide_History_page();
}

void SummaryPage::show_History_page() {
    Node& history_mc = historyscrlpane_.content();
    // Without this, a second call while the page is open would list the rounds twice.
    history_mc.remove_children();
    double total_bet = 0;
    double total_won = 0;
    int rows = 0;
    for (const Row& row : gameSummary_) {
        Node& item = history_mc.adopt(artwork_.library_clip("history_item"));
        // Uses rows before it is raised on the next line: the first item stands at 0 with number
        // 1, the second one pitch lower with number 2.
        item.position.y = summary_row_pitch * rows;
        item.get<Text>("sl_no").text = std::to_string(++rows);
        item.get<Text>("hand_id").text = row.hand_id;
        item.get<Text>("ball_id").text = std::to_string(row.ball);
        item.get<Text>("total_play").text = plain_number(row.bet);
        item.get<Text>("win_amount").text = plain_number(row.won);
        total_bet += row.bet;
        total_won += row.won;
    }
    page_.get<Text>("ttbtTxt").text = plain_number(total_bet);
    page_.get<Text>("ttwinTxt").text = plain_number(total_won);
    // rows now holds the count, so three rounds give three pitches and none gives 0.
    historyscrlpane_.set_content_height(summary_row_pitch * rows);
    historyscrlpane_.drag_scrolling = page_.visible = true;
}

void SummaryPage::hide_History_page() {
    historyscrlpane_.content().remove_children();
    historyscrlpane_.drag_scrolling = page_.visible = false;
}

}  // namespace quorvel::timed_roulette
