#pragma once

#include "platform/event.h"
#include "platform/geometry.h"

namespace quorvel {

enum class Button { primary, secondary };

/// What the pointer can do to an object. A click is a press and a release on the same object.
enum class Pointer { press, release, click, over, out, secondary_press, secondary_click };

struct PointerEvent {
    Point at;  ///< on the stage
};

using PointerHandler = Handler<PointerEvent>;

struct KeyEvent {
    int code = 0;
    bool shift = false;
};

namespace key {
inline constexpr int other = 0;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int space = 32;
inline constexpr int keypad_0 = 96;
inline constexpr int keypad_9 = 105;
}  // namespace key

}  // namespace quorvel
