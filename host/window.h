#pragma once

#include <QWidget>

#include "host/controls.h"
#include "host/editor.h"
#include "host/painting/painter.h"

namespace quorvel::host {

/// Shows a stage, stretched to its own size, and hands it the player's input.
class Window : public QWidget {
public:
    Window(Stage& stage, EventPump& pump);
    ~Window() override;

    void cover_screen();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void paint_stage();
    void match_cursor();
    bool touches_editor(const QEvent& event) const;

    Stage& stage_;
    EventPump& pump_;
    Controls controls_;
    Editor editor_;
    Painter painter_;
    QSize pixel_size_;
    Instant next_paint_{};
};

}  // namespace quorvel::host
