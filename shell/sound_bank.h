/*
 * Maps the names that the game code uses to the names under which the library holds its sounds.
 * The right-hand texts are lookup keys, so their spelling, capitals included, has to follow the
 * library.
 */
#pragma once

#include <string>
#include <string_view>

// The library sounds that the games share. Sounds of a single game are named where it plays them.

namespace quorvel::sound {

inline constexpr std::string_view secondsleft_sound = "secondsleft";
inline constexpr std::string_view button_snd = "Button_sound";
inline constexpr std::string_view bet_snd = "bet_sound";
inline constexpr std::string_view roul_wheel_start_snd = "roul_wheel_start";
inline constexpr std::string_view roul_wheel_end_snd = "roul_wheel_end";
inline constexpr std::string_view win_snd = "win_sound";
inline constexpr std::string_view lose_snd = "lose_sound";
inline constexpr std::string_view take_snd = "take_sound";
// The name and the key differ here, so a search for the key alone will not find where the sound is
// used.
inline constexpr std::string_view timer_snd = "tripple_sound";
inline constexpr std::string_view exit_snd = "exit_sound";
inline constexpr std::string_view for_wheel_end_snd = "for_wheel_end";
inline constexpr std::string_view for_win = "for_win_sound";
inline constexpr std::string_view for_los = "for_lose_sound";
inline constexpr std::string_view fortune_timer_snd = "tic_sound";
inline constexpr std::string_view cling_snd = "cling_sound";
inline constexpr std::string_view coin_clickSnd = "coin_click_snd";
inline constexpr std::string_view click_sound = "clicksnd";
inline constexpr std::string_view clear_sound = "clearsnd";
inline constexpr std::string_view triple_final_bell = "finalbell";
// This is the same key as clear_sound, so a sound renamed in the library must be changed in both
// places.
inline constexpr std::string_view clearbtSnd = "clearsnd";
inline constexpr std::string_view coin_snd = "coin_sound";

/// The croupier's call of a number from 0 to 36.
inline std::string voice_of(int number) {
    // The number goes in without padding or a range check: 7 gives sound_7, and the caller keeps
    // to the range.
    return "sound_" + std::to_string(number);
}

}  // namespace quorvel::sound
