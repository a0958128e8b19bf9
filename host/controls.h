#pragma once

#include <QKeyEvent>
#include <QWidget>
#include <optional>

#include "host/event_pump.h"

namespace quorvel::host {

/// Turns a window's mouse, touch and key events into the stage's.
class Controls {
public:
    Controls(Stage& stage, EventPump& pump, const QWidget& window)
        : stage_(stage), pump_(pump), window_(window) {}

    /// False for an event that is none of the player's input.
    bool take(const QEvent& event);

private:
    void take_mouse(const QMouseEvent& event);
    void take_touch(const QTouchEvent& event);
    void take_wheel(const QWheelEvent& event);
    void take_key(const QKeyEvent& event);
    Point on_stage(QPointF in_window) const;

    Stage& stage_;
    EventPump& pump_;
    const QWidget& window_;
    std::optional<int> first_finger_;
};

}  // namespace quorvel::host
