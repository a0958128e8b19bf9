/*
 * Keeps a line editor in step with the stage's focused input, in both directions. `follow` brings
 * place, look and text from the input to the editor; typing goes back through `hand_over_text` and
 * the event pump. `shown_text_` is the text that the editor last showed or sent, so a difference
 * from the input's own tells `follow` to load it anew.
 */
#include "host/editor.h"

#include "host/painting/display_list.h"
#include "host/painting/lettering.h"

namespace quorvel::host {
namespace {

// The same limit that QLineEdit starts with.
constexpr int unlimited_length = 32767;
constexpr double points_per_inch = 72;

// QLineEdit keeps this far from its sides; it is widened by as much, so the text stays where it was painted.
constexpr int built_in_margin = 2;

// An input under an overlay is not edited, or the editor would show through the overlay.
TextInput* editable_input(const Visit& visit) {
    TextInput* input = visit.focus();
    if (input == nullptr) return nullptr;
    const Node* on_top = visit.screen().hit(input->to_stage().map(input->box.centre()));
    // Where the hit finds nothing, the input counts as uncovered; only another node rules it out.
    return on_top == input || on_top == nullptr ? input : nullptr;
}

Qt::Alignment alignment_of(Align align) {
    if (align == Align::left) return Qt::AlignLeft;
    return align == Align::right ? Qt::AlignRight : Qt::AlignHCenter;
}

}  // namespace

Editor::Editor(QWidget& window, EventPump& pump, Controls& controls)
    : QLineEdit(&window), pump_(pump), controls_(controls) {
    // Without an explicit `hide`, the child would appear together with its window.
    hide();
    setFrame(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // `textEdited` is silent on `setText`, so text that comes from the stage is not sent back to
    // it.
    connect(this, &QLineEdit::textEdited, this, &Editor::hand_over_text);
}

void Editor::follow(const Visit& visit) {
    TextInput* focused = editable_input(visit);
    if (focused == nullptr) {
        input_.reset();
        if (isHidden()) return;
        // The focus moves first, since hiding the focused widget would leave Qt to pick the next
        // one.
        parentWidget()->setFocus();
        hide();
        setText({});
        return;
    }
    match_look(*focused);
    // This comes before the text comparison, because it empties `shown_text_` and so gets any text
    // of the new input loaded.
    if (focused != input()) begin_editing(*focused);
    if (focused->text != shown_text_) match_text(*focused);
}

bool Editor::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // Going round `QLineEdit::event` also keeps Qt from moving the focus on Tab.
        press_key(static_cast<QKeyEvent&>(*event));
    } else if (event->type() == QEvent::KeyRelease || event->isSinglePointEvent()) {
        controls_.take(*event);
        QLineEdit::event(event);
    } else {
        return QLineEdit::event(event);
    }
    // Left unaccepted it would go on to the window, and reach the stage twice.
    event->accept();
    return true;
}

void Editor::press_key(QKeyEvent& key) {
    // The stage may move the focus or drop the input on this key. Holding the input keeps its
    // address from being reused, so the comparison below is reliable and the key is not typed into
    // a different input.
    const auto edited = input_.lock();
    controls_.take(key);
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    if (!tab && input() == edited.get()) keyPressEvent(&key);
}

void Editor::hand_over_text() {
    shown_text_ = text().toStdString();
    pump_.deliver([this] {
        // Looked up only now, because `deliver` first advances the stage, which may do away with
        // the input.
        if (TextInput* edited = input()) edited->edit(shown_text_);
    });
}

void Editor::begin_editing(TextInput& input) {
    input_ = std::static_pointer_cast<TextInput>(input.shared_from_this());
    // Editor and `shown_text_` are emptied together. Otherwise an empty new input would show no
    // difference, and the last one's text would stay.
    setText({});
    shown_text_.clear();
    setEchoMode(input.masked ? Password : Normal);
    setMaxLength(input.max_length > 0 ? static_cast<int>(input.max_length) : unlimited_length);
    setInputMethodHints(inputMethodHints().setFlag(Qt::ImhDigitsOnly, input.digits_only));
    show();
    setFocus();
}

void Editor::match_look(const TextInput& input) {
    const Transform to_window = stage_to_pixels(parentWidget()->size()) * input.to_stage();
    const QRect box = to_qt(to_window).mapRect(to_qt(input.box)).toRect();
    setGeometry(box.adjusted(-built_in_margin, 0, built_in_margin, 0));
    setAlignment(alignment_of(input.style.align) | Qt::AlignVCenter);

    QFont lettering = font_of(input.style);
    // Size 20 at a vertical scale of 1.5 and 96 dots per inch gives 20 * 1.5 * 72 / 96 = 22.5
    // points.
    lettering.setPointSizeF(input.style.size * to_window.d * points_per_inch / logicalDpiY());
    // Unequal scales become a stretch in percent: 1.2 across and 1.5 down give 80.
    lettering.setStretch(qRound(int{QFont::Unstretched} * to_window.a / to_window.d));
    if (lettering != font()) setFont(lettering);

    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Text, QColor(input.style.colour.rgb));
    if (colours != palette()) setPalette(colours);
}

// The cursor keeps its distance from the end, so a refused character leaves it where it was.
void Editor::match_text(const TextInput& input) {
    // If "12a34" with the cursor behind the "a" comes back as "1234", two characters stay behind
    // it and it lands at 4 - 2 = 2.
    const auto behind_cursor = text().size() - cursorPosition();
    shown_text_ = input.text;
    setText(QString::fromStdString(shown_text_));
    setCursorPosition(static_cast<int>(text().size() - behind_cursor));
}

}  // namespace quorvel::host
