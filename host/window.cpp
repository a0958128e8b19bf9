#include "host/window.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace quorvel::host {
namespace {

// Rounded outward, so that no pixel at an edge is missed.
QRegion scaled(const QRegion& region, double factor) {
    QRegion result;
    for (const QRect area : region) {
        result += QTransform::fromScale(factor, factor).mapRect(QRectF(area)).toAlignedRect();
    }
    return result;
}

}  // namespace

Window::Window(Stage& stage, EventPump& pump)
    : stage_(stage), pump_(pump), controls_(stage, pump, *this), editor_(*this, pump, controls_) {
    setWindowTitle("Quorvel");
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

// Straight into the toolkit's own frame, in its pixels: a second frame would cost memory and a copy.
void Window::paintEvent(QPaintEvent* event) {
    constexpr int span = 960;  // a whole number of pixels at every usual scale
    const int pixels = qRound(span * devicePixelRatio());
    QPainter painter(this);
    painter.setViewport(0, 0, span, span);
    painter.setWindow(0, 0, pixels, pixels);
    painter_.draw(painter, scaled(event->region(), devicePixelRatio()));
}

void Window::resizeEvent(QResizeEvent* /*event*/) {
    pixel_size_ = size() * devicePixelRatio();
    next_paint_ = {};
    refresh();
}

void Window::refresh() {
    editor_.follow(stage_.visit());
    match_cursor();
    if (!pixel_size_.isEmpty() && stage_.now() >= next_paint_) paint_stage();
}

void Window::paint_stage() {
    update(scaled(painter_.look_at(stage_, pixel_size_, editor_.input()), 1 / devicePixelRatio()));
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
