#pragma once

#include <QLineEdit>
#include <memory>
#include <string>

#include "host/controls.h"

namespace quorvel::host {

/// The toolkit's line editor, laid over the input that has the focus. The stage hears of every key and
/// press before the editor acts on it.
class Editor : public QLineEdit {
public:
    Editor(QWidget& window, EventPump& pump, Controls& controls);

    /// Takes on the focused input's place, look and text, or hides if there is none.
    void follow(const Visit& visit);

    TextInput* input() const { return input_.lock().get(); }

protected:
    bool event(QEvent* event) override;

private:
    void press_key(QKeyEvent& key);
    void hand_over_text();
    void begin_editing(TextInput& input);
    void match_look(const TextInput& input);
    void match_text(const TextInput& input);

    EventPump& pump_;
    Controls& controls_;
    std::weak_ptr<TextInput> input_;
    std::string shown_text_;
};

}  // namespace quorvel::host
