/*
 * Declares the betting table that the round logic opens, closes, reads and empties. The stakes and
 * their positions are public, because the round logic sends them, adjusts them to the server's
 * credit and lifts winning coins. Clicks arrive through hooks that hold this object's address, so
 * it must stay in place while the screen can still call them.
 */
#pragma once

#include "games/common/bet_positions.h"
#include "games/common/neighbour_panel.h"
#include "games/common/stakes.h"
#include "games/common/tables/timed_roulettes.h"
#include "shell/context.h"

namespace quorvel::timed_roulette {

/// The table of a timed roulette, and everything with which the player puts coins on it and takes them off.
class Betting {
public:
    Betting(const Context& context, const TimedVariant& variant);

    BetPositions positions;
    // Must stay below positions, whose table size it needs when it is built.
    Stakes stakes;

    bool open() const { return open_; }
    void enableBetting_fn();
    void disableBetting_fn();

    void take_back_all();

    /// Empties the table without a refund.
    void resetToZero_fn();
    void show_balance() const;
    void gameMsg_hide() const { Game_Msg_.visible = false; }

private:
    // Stands in coinValue_ in place of a coin's value, so no coin may be worth 0.
    static constexpr int remove_mode = 0;

    void hook_coins();
    void hook_buttons();
    void select_coin(int value);
    void remove_Sel_coin();
    void reset_coin_val();

    void addCoin_fn(std::span<const int> targets);
    void place_coin(int position, int coin);
    void refuse(const std::string& reason) const;
    void clrSingleCoin_fn(int position);
    void rebet_fn();
    void doubleUp_fn();
    void clearAllBets_fn();

    void table_staked() const;
    void table_emptied();
    void show_stake_buttons(bool shown) const;
    void show_amounts() const;

    const Context& context_;
    const TimedVariant& variant_;
    // This and the nodes below are looked up through context_ and variant_, which therefore have
    // to be declared above them.
    Node& screen_ = context_.visit.screen();
    Text& info_txt_ = screen_.get<Text>("info_txt");
    Text& totalBets_text_ = screen_.get<Text>("totalBets_text");
    Text& winval_timer_txt_ = screen_.get<Text>("winval_timer_txt");
    Node& Game_Msg_ = screen_.get("Game_Msg");
    Node& arrw_ = screen_.get("arrw");
    Node& remove_btn_ = screen_.get(variant_.own("remove_btn"));
    Node& rebet_btn_ = screen_.get(variant_.own("rebet_btn"));
    Node& doubleUp_btn_ = screen_.get(variant_.own("doubleUp_btn"));
    Node& clearAll_btn_ = screen_.get(variant_.clearAll_btn);
    NeighbourPanel neighbours_;

    bool open_ = false;
    // Set when betting opens on an empty table with a rebet that fits; visibility of the button
    // alone does not make it work.
    bool rebet_armed_ = false;
    int coinValue_ = timed_coins.front().value;
    int last_coin_val_ = remove_mode;  // the coin to return to from remove mode
};

}  // namespace quorvel::timed_roulette
