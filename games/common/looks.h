#pragma once

namespace quorvel::look {

inline constexpr int idle = 1;
inline constexpr int lit = 2;  ///< also a selected coin or tab

/// Of the remove-mode and cancel-all buttons, and of a staked number or picture of the wheel games.
inline constexpr int on = 6;

}  // namespace quorvel::look
