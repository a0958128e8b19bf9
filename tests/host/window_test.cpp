/*
 * Sends synthetic mouse, touch and key events to a real window and checks what reaches the stage
 * behind it. Hooks on the buttons and on the visit append words to one shared string, which a test
 * takes and empties, so the order of events is checked too. Where the window has to follow a
 * change to the stage, the test makes it through the pump.
 */
#include "host/window.h"

#include <gmock/gmock.h>

#include "tests/host/waiting.h"

namespace quorvel::host {
namespace {

using testing::ElementsAre;

/// The window is half the stage's size.
class Windowed : public testing::Test {
protected:
    Windowed() {
        visit.key_down.hook([this](const KeyEvent& key) { note("down " + std::to_string(key.code)); });
        visit.key_up.hook([this](const KeyEvent& key) { note("up " + std::to_string(key.code)); });
        window.resize(683, 384);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void note(const std::string& what) { notes += (notes.empty() ? "" : ", ") + what; }
    std::string take_notes() { return std::exchange(notes, {}); }

    void add_button(const std::string& name, Rect area) {
        Node& button = visit.screen().add(name);
        button.hit_area = area;
        button.hand_pointer = true;
        const std::pair<Pointer, const char*> kinds[] = {{Pointer::over, " over"},
                                                         {Pointer::press, " press"},
                                                         {Pointer::release, " release"},
                                                         {Pointer::out, " out"},
                                                         {Pointer::secondary_press, " secondary"}};
        // The hook keeps its own copy of the words, because it outlives both the array and the
        // name.
        for (const auto& [kind, word] : kinds) button.hook(kind, [this, what = name + word] { note(what); });
    }

    TextInput& add_input(double y) {
        return visit.screen().add<TextInput>("", Rect{200, y, 400, 40}, TextStyle{});
    }

    void type(std::string_view keys) {
        for (const char key : keys) QTest::keyClick(display(), key);
    }

    QWindow* display() const { return window.windowHandle(); }
    QLineEdit& editor() const { return *window.findChild<QLineEdit*>(); }

    std::string notes;
    Stage stage;
    Visit& visit = stage.show(std::make_shared<Node>());
    EventPump pump{stage};
    Window window{stage, pump};
};

TEST_F(Windowed, TheMouseReachesTheStretchedStageAndLosingTheFocusReleasesIt) {
    add_button("a", {400, 400, 20, 20});
    // Window point 205 is stage point 410, the middle of the button. A double click counts as two
    // whole presses, the middle button leaves no note, and the right button leaves a single one.
    QTest::mouseDClick(display(), Qt::LeftButton, {}, {205, 205});
    QTest::mouseClick(display(), Qt::MiddleButton, {}, {205, 205});
    QTest::mouseClick(display(), Qt::RightButton, {}, {205, 205});
    EXPECT_EQ(take_notes(), "a over, a press, a release, a press, a release, a secondary");
    EXPECT_EQ(window.cursor().shape(), Qt::PointingHandCursor);

    QTest::mousePress(display(), Qt::LeftButton, {}, {205, 205});
    QEvent deactivation(QEvent::WindowDeactivate);
    // The held button is released and the pointer leaves the node, though the mouse has not moved.
    // A key up with code 0 follows even though no key was down.
    QCoreApplication::sendEvent(&window, &deactivation);
    EXPECT_EQ(take_notes(), "a press, a release, a out, up 0");
    QTest::mouseRelease(display(), Qt::LeftButton, {}, {0, 0});
}

TEST_F(Windowed, OnlyTheFirstFingerCounts) {
    add_button("a", {0, 0, 200, 200});
    add_button("b", {400, 0, 200, 200});
    const std::unique_ptr<QPointingDevice> glass(QTest::createTouchDevice());
    const QPoint on_a(50, 50);
    const QPoint on_b(250, 50);
    QTest::touchEvent(display(), glass.get()).press(0, on_a);
    // A touch statement sends its event when the temporary is destroyed, and it names the resting
    // finger as well. The second finger lands on b, at stage x 500, but stays unheard even after
    // the first one lifts; only a new press counts.
    QTest::touchEvent(display(), glass.get()).stationary(0).press(1, on_b);
    QTest::touchEvent(display(), glass.get()).release(0, on_a).stationary(1);
    QTest::touchEvent(display(), glass.get()).release(1, on_b);
    EXPECT_EQ(take_notes(), "a over, a press, a release, a out");

    QTest::touchEvent(display(), glass.get()).press(1, on_b);
    QTest::touchEvent(display(), glass.get()).release(1, on_b);
    EXPECT_EQ(take_notes(), "b over, b press, b release, b out");
}

TEST_F(Windowed, KeysHaveTheGamesCodesWithAndWithoutAnEditor) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::string code;
    } cases[] = {
        {Qt::Key_Return, {}, "13"},
        {Qt::Key_Enter, Qt::KeypadModifier, "13"},
        {Qt::Key_Tab, {}, "9"},
        {Qt::Key_Space, {}, "32"},
        {Qt::Key_0, Qt::KeypadModifier, "96"},
        {Qt::Key_9, Qt::KeypadModifier, "105"},
        {Qt::Key_9, {}, "0"},
        {Qt::Key_Escape, {}, "0"},
    };
    // Tab is to be an ordinary key here and not to move the focus between two cases.
    visit.tab_moves_focus = false;
    TextInput& input = add_input(100);
    // The null pointer needs its type spelled out, or the list would have no common element type.
    for (TextInput* focus : {static_cast<TextInput*>(nullptr), &input}) {
        pump.deliver([&] { visit.set_focus(focus); });
        for (const auto& [key, modifiers, code] : cases) {
            QTest::keyClick(display(), key, modifiers);
            EXPECT_EQ(take_notes(), "down " + code + ", up " + code);
        }
    }
    // Typed by space, keypad 0, keypad 9 and plain 9 in the second pass; the first pass had no
    // input to fill.
    EXPECT_EQ(input.text, " 099");

    // The last argument marks an auto-repeat. A held key repeats its down, while the release that
    // belongs to a repeat is dropped.
    QTest::simulateEvent(&window, true, Qt::Key_Return, {}, {}, true);
    QTest::simulateEvent(&window, false, Qt::Key_Return, {}, {}, true);
    EXPECT_EQ(take_notes(), "down 13");
}

TEST_F(Windowed, TheEditorAndTheFocusedInputStayInStep) {
    TextInput& name = add_input(100);
    TextInput& pin = add_input(200);
    pin.masked = pin.digits_only = true;
    pin.max_length = 4;
    std::vector<std::string> before_edit;
    visit.key_down.hook([&] { before_edit.push_back(name.text); });

    QTest::mouseClick(display(), Qt::LeftButton, {}, {150, 60});
    type("an");
    // The hook runs before the key changes the text, so the first key sees an empty name and the
    // second sees "a".
    EXPECT_THAT(before_edit, ElementsAre("", "a"));
    pump.deliver([&] { name.text = "bo"; });
    type("b");
    EXPECT_EQ(name.text, "bob");

    QTest::keyClick(display(), Qt::Key_Tab);
    EXPECT_TRUE(editor().geometry().contains(QRect(100, 100, 200, 20)));
    type("14");
    QTest::keyClick(display(), Qt::Key_Left);
    // The cursor stands between 1 and 4: x is no digit, 2 and 3 go in, and 5 is refused because
    // four characters are the limit.
    type("x235");
    EXPECT_EQ(pin.text, "1234");
    EXPECT_FALSE(editor().displayText().contains('1'));

    pump.deliver([&] { add_button("overlay", stage_area); });
    EXPECT_TRUE(editor().isHidden());
    pump.deliver([&] { visit.get("overlay").remove(); });
    EXPECT_TRUE(editor().hasFocus());

    // Replaces the screen in the middle of a key press, so the input being edited has left the
    // stage before the key is done.
    visit.key_down.hook([&] { stage.show(std::make_shared<Node>()); });
    type("7");
    EXPECT_TRUE(editor().isHidden());
}

TEST_F(Windowed, ATimersChangeIsShownAndThenTheScreenRests) {
    const Drawing red("<svg viewBox='0 0 1 1'><rect width='1' height='1' fill='red'/></svg>", stage_area);
    pump.deliver([&] { visit.after(20ms, [&] { visit.screen().drawing = red; }); });
    ASSERT_TRUE(eventually([&] { return window.grab().toImage().pixel(9, 9) == 0xFFFF0000; }));

    // Set only once the red is on the screen, so the timer's own change does not count, but a call
    // during the wait fails the test.
    pump.on_change = [] { ADD_FAILURE() << "woke on a still screen"; };
    QTest::qWait(150);
}

}  // namespace
}  // namespace quorvel::host
