#pragma once

#include <array>
#include <string>
#include <string_view>

// What the timed roulettes' rules and artwork must agree on.

namespace quorvel {

/// All that differs between the green and the blue roulette, but for their colour and their lobby button.
struct TimedVariant {
    std::string_view game_id;
    int round_length;
    int resync_second;
    int dial_span;  ///< the dial shows, and betting is open, only with fewer seconds left than this
    bool opening_message;

    std::string_view prefix;
    std::string_view clearAll_btn, tip, rules, gamerules;

    constexpr int opening_second() const { return dial_span - 1; }
    std::string own(std::string_view name) const { return std::string(prefix).append(name); }
};

inline constexpr TimedVariant green_roulette{
    .game_id = "140",
    .round_length = 80,
    .resync_second = 70,
    .dial_span = 60,
    .opening_message = true,
    .prefix = "rltGrn_60_",
    .clearAll_btn = "rltGrn_60_clearAllBet_btn",
    .tip = "tip",
    .rules = "rules",
    .gamerules = "gamerules",
};

inline constexpr TimedVariant blue_roulette{
    .game_id = "141",
    .round_length = 60,
    .resync_second = 50,
    .dial_span = 40,
    .opening_message = false,
    .prefix = "rltBlue_40_",
    .clearAll_btn = "rltBlue_40_clearAll_btn",
    .tip = "rltBlue_40_tip",
    .rules = "rltBlue_40_rules",
    .gamerules = "rltBlue_40_gamerules",
};

struct TimedCoin {
    std::string_view name;
    int value;
};

inline constexpr std::array<TimedCoin, 8> timed_coins{{{"coin01", 2},
                                                       {"coin11", 5},
                                                       {"coin12", 10},
                                                       {"coin13", 50},
                                                       {"coin14", 100},
                                                       {"coin15", 500},
                                                       {"coin16", 1000},
                                                       {"coin17", 3000}}};

inline constexpr double timed_table_coin_scale = 0.6;
inline constexpr int timed_history_slots = 13;
inline constexpr double summary_row_pitch = 41;

inline constexpr double timed_pocket_ring = 120;     ///< where the ball comes to lie, from the wheel's centre
inline constexpr double timed_zero_angle = 37.4;     ///< of the zero's pocket on the main wheel's face
inline constexpr double result_wheel_zero_lead = 5;  ///< degrees from the fixed ball to the zero's pocket

/// The looks of the message clip.
enum class TimedMessage { place_bets = 1, no_more_bets, good_luck, wait, accepted };

}  // namespace quorvel
