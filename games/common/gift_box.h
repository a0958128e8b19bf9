/*
 * Shows or hides a multiplier badge, which starts out hidden.
 */
#pragma once

#include "games/common/looks.h"
#include "platform/clip.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace quorvel {

/// The badge that shows a round's multiplier, when there is one.
class GiftBox {
public:
    explicit GiftBox(Clip& box) : box_(box) { hide(); }

    void show(double multiplier, int from_look = look::lit) {
        // A multiplier of 1 or less leaves the badge as it is, so an earlier one stays until hide;
        // 2 shows as "2x".
        if (multiplier <= 1) return;
        gfTxt_.text = plain_number(multiplier) + "x";
        box_.play_from(from_look);
        box_.visible = true;
    }

    void hide() {
        gfTxt_.text.clear();
        box_.show_look(look::idle);
        box_.visible = false;
    }

private:
    Clip& box_;
    // Must stay declared after the box, which its initializer reads.
    Text& gfTxt_ = box_.get<Text>("gfTxt");
};

}  // namespace quorvel
