#include "host/window.h"

#include <QPainter>
#include <QScreen>

namespace quorvel::host {

Window::Window(Stage& stage, EventPump& pump)
    : stage_(stage), pump_(pump), controls_(stage, pump, *this), editor_(*this, pump, controls_) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setMouseTracking(true);
    setFocus();
    pump_.on_change = [this] { refresh(); };
}

Window::~Window() {
    pump_.on_change = {};
}

// Where no window manager runs, nobody else would give the window its size and the keyboard.
void Window::cover_screen() {
    setGeometry(screen()->geometry());
    showFullScreen();
    activateWindow();
}

bool Window::event(QEvent* event) {
    // Qt turns a refused touch into mouse events, which the editor understands.
    if (touches_editor(*event)) {
        event->ignore();
        return false;
    }
    if (!controls_.take(*event)) return QWidget::event(event);
    event->accept();
    return true;
}

void Window::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).drawImage(rect(), frame_);
}

void Window::resizeEvent(QResizeEvent* /*event*/) {
    frame_ = QImage(size() * devicePixelRatio(), QImage::Format_RGB32);
    next_paint_ = {};
    refresh();
}

void Window::refresh() {
    editor_.follow(stage_.visit());
    match_cursor();
    if (!frame_.isNull() && stage_.now() >= next_paint_) paint_stage();
}

void Window::paint_stage() {
    const QTransform to_window = QTransform::fromScale(1 / devicePixelRatio(), 1 / devicePixelRatio());
    for (const QRect area : painter_.paint(stage_, frame_, editor_.input())) {
        update(to_window.mapRect(QRectF(area)).toAlignedRect());
    }
    if (painter_.settled()) return;
    // A paint between two frames would take a growing picture for one at rest, and draw it anew in vain.
    next_paint_ = next_frame_after(stage_.now());
    pump_.request_frame();
}

void Window::match_cursor() {
    const Node* hovered = stage_.hovered();
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (hovered != nullptr && hovered->hand_pointer) shape = Qt::PointingHandCursor;
    if (dynamic_cast<const TextInput*>(hovered) != nullptr) shape = Qt::IBeamCursor;
    if (shape != cursor().shape()) setCursor(shape);
}

bool Window::touches_editor(const QEvent& event) const {
    if (event.type() != QEvent::TouchBegin || editor_.isHidden()) return false;
    const QPointF at = static_cast<const QTouchEvent&>(event).points().front().scenePosition();
    return editor_.geometry().contains(at.toPoint());
}

}  // namespace quorvel::host
