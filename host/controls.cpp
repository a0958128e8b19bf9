/*
 * Translates Qt's mouse, touch, wheel and key events into calls on the stage. take sorts them by
 * type, and the take_ methods convert positions from window to stage units and buttons and keys to
 * the stage's own codes. The calls reach the stage through `pump_.deliver`. Touch follows a single
 * finger, remembered in `first_finger_` from its landing until it lifts or the touch is broken
 * off.
 */
#include "host/controls.h"

#include "host/painting/display_list.h"

namespace quorvel::host {
namespace {

constexpr double scroll_per_notch = 60;

int code_of(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return key::enter;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as a key of its own. The shift itself travels separately in the
        // KeyEvent.
        case Qt::Key_Backtab: return key::tab;
        case Qt::Key_Space: return key::space;
        default: break;
    }
    const bool digit = event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9;
    const bool on_keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // Only keypad digits count: keypad 7 gives `keypad_0` plus 7, while the 7 in the top row gives
    // `other`.
    return digit && on_keypad ? key::keypad_0 + (event.key() - Qt::Key_0) : key::other;
}

}  // namespace

// Returns whether the event was used; false leaves it to the caller.
bool Controls::take(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        // Qt sends this in place of the second press of a quick pair, so it must count as a press
        // or that coin would be lost.
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: take_mouse(static_cast<const QMouseEvent&>(event)); return true;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: take_touch(static_cast<const QTouchEvent&>(event)); return true;
        case QEvent::Wheel: take_wheel(static_cast<const QWheelEvent&>(event)); return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: take_key(static_cast<const QKeyEvent&>(event)); return true;
        case QEvent::Leave: pump_.deliver([this] { stage_.pointer_leave(); }); return true;
        case QEvent::TouchCancel:
        case QEvent::WindowDeactivate:
            // The finger's release may never arrive after this, so it is forgotten now.
            first_finger_.reset();
            pump_.deliver([this] { stage_.lose_focus(); });
            return true;
        default: return false;
    }
}

void Controls::take_mouse(const QMouseEvent& event) {
    // Some systems echo a finger as a mouse, which would place every coin twice.
    if (event.source() == Qt::MouseEventSynthesizedBySystem) return;
    const Point at = on_stage(event.scenePosition());
    const Button button = event.button() == Qt::RightButton ? Button::secondary : Button::primary;
    pump_.deliver([&] {
        // A plain move carries no button. Other buttons, such as the middle one, also count only
        // as a move.
        if (event.button() != Qt::LeftButton && event.button() != Qt::RightButton) {
            stage_.pointer_move(at);
        } else if (event.type() == QEvent::MouseButtonRelease) {
            stage_.pointer_release(at, button);
        } else {
            stage_.pointer_press(at, button);
        }
    });
}

void Controls::take_touch(const QTouchEvent& event) {
    if (event.type() == QEvent::TouchBegin) first_finger_ = event.points().front().id();
    for (const QEventPoint& finger : event.points()) {
        // Once the first finger has lifted, the empty optional equals no id, so fingers still down
        // are ignored until a new touch begins.
        if (finger.id() != first_finger_) continue;
        const Point at = on_stage(finger.scenePosition());
        pump_.deliver([&] {
            if (finger.state() == QEventPoint::Pressed) {
                stage_.pointer_press(at, Button::primary);
            } else if (finger.state() == QEventPoint::Released) {
                first_finger_.reset();
                stage_.pointer_release(at, Button::primary);
                // A lifted finger, unlike a mouse, no longer points at anything, so nothing may
                // stay hovered.
                stage_.pointer_leave();
            } else {
                stage_.pointer_move(at);
            }
        });
    }
}

void Controls::take_wheel(const QWheelEvent& event) {
    // Dividing as a double keeps the part notches of fine wheels and touchpads: a delta of 60 is
    // half a notch and scrolls by 30.
    const double notches = event.angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep};
    pump_.deliver([&] {
        // The pointer is moved first, so that the scroll meets the stage with the wheel's own
        // position.
        stage_.pointer_move(on_stage(event.scenePosition()));
        stage_.wheel_scroll(-notches * scroll_per_notch);
    });
}

// A held key repeats its key down, but comes up only once.
void Controls::take_key(const QKeyEvent& event) {
    const KeyEvent key{code_of(event), event.modifiers().testFlag(Qt::ShiftModifier)};
    if (event.type() == QEvent::KeyPress) {
        pump_.deliver([&] { stage_.key_down(key); });
    } else if (!event.isAutoRepeat()) {
        pump_.deliver([&] { stage_.key_up(key); });
    }
}

// Undoes the mapping from stage to pixels for the window's present size, so positions stay right
// after a resize.
Point Controls::on_stage(QPointF in_window) const {
    return stage_to_pixels(window_.size()).unmap({in_window.x(), in_window.y()});
}

}  // namespace quorvel::host
