#pragma once

#include <string>
#include <vector>

#include "platform/scroll_pane.h"
#include "platform/services.h"

namespace quorvel::timed_roulette {

/// The staked rounds of this visit, and the page that lists them as they stood when it was opened.
class SummaryPage {
public:
    struct Row {
        std::string hand_id;
        int ball;
        double bet;
        double won;
    };

    SummaryPage(Node& page, Artwork& artwork);

    void add(Row row) { gameSummary_.push_back(std::move(row)); }
    void show_History_page();
    void hide_History_page();

private:
    Node& page_;
    ScrollPane& historyscrlpane_ = page_.get<ScrollPane>("historyscrlpane");
    Artwork& artwork_;
    std::vector<Row> gameSummary_;
};

}  // namespace quorvel::timed_roulette
