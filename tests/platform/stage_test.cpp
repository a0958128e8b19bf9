/*
 * Drives a stage without a window: tests feed it pointer and key events and move its clock by
 * hand, so nothing waits for real time. Many handlers write to a shared log, whose exact contents
 * show what ran and in which order. Whatever is timed needs a call to advance_to before its effect
 * can be checked.
 */
#include "platform/stage.h"

#include <gmock/gmock.h>

#include "platform/clip.h"
#include "platform/scroll_pane.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

struct StageTest : testing::Test {
    Node& add_button(const std::string& name, Point at) const {
        Node& button = stage.visit().screen().add(name);
        button.position = at;
        button.hit_area = Rect::centred(20, 20);
        return button;
    }
    void click(Point at) {
        stage.pointer_press(at, Button::primary);
        stage.pointer_release(at, Button::primary);
    }
    auto note(const std::string& text) {
        return [this, text] { log.push_back(text); };
    }

    Stage stage;
    std::vector<std::string> log;
};

TEST_F(StageTest, AClickNeedsThePressAndTheReleaseOnOneObject) {
    for (Node* button : {&add_button("a", {10, 10}), &add_button("b", {50, 10})}) {
        button->hook(Pointer::over, note("over " + button->name()));
        button->hook(Pointer::out, note("out " + button->name()));
        button->hook(Pointer::release, note("release " + button->name()));
        button->hook(Pointer::click, note("click " + button->name()));
    }
    // The first press is on a and its release on b, so b gets a release but no click. The full
    // click on b gives both. In the last press the lost focus stands in for the release, again
    // without a click, and then moves the pointer out.
    stage.pointer_press({10, 10}, Button::primary);
    stage.pointer_release({50, 10}, Button::primary);
    click({50, 10});
    stage.pointer_press({50, 10}, Button::primary);
    stage.lose_focus();
    EXPECT_THAT(log, ElementsAre("over a", "out a", "over b", "release b", "release b", "click b",
                                 "release b", "out b"));
}

TEST_F(StageTest, ThePointerMeetsTheTopmostShownObjectThroughItsTransform) {
    Node& under = add_button("under", {100, 130});
    Node& arm = stage.visit().screen().add("arm");
    arm.position = {100, 100};
    arm.rotation = 90;
    arm.scale = {3, 1};
    Node& tip = arm.add("tip");
    // Scaling comes first and moves the centre to (30, 0), then the turn takes it to (0, 30), so
    // on the stage it lies at (100, 130). The circle reaches 6 up and down but only 2 sideways:
    // (100, 135) is inside and (105, 130) is not.
    tip.hit_area = Circle{{10, 0}, 2};

    EXPECT_EQ(stage.visit().screen().hit({100, 135}), &tip);
    EXPECT_EQ(stage.visit().screen().hit({105, 130}), &under);
    // Deafness covers the whole branch, so the tip is passed over together with its arm.
    arm.pointer_deaf = true;
    EXPECT_EQ(stage.visit().screen().hit({100, 135}), &under);
    under.visible = false;
    EXPECT_EQ(stage.visit().screen().hit({100, 135}), nullptr);
}

TEST_F(StageTest, HooksChangedDuringAnEventAreSafe) {
    Node& button = add_button("a", {10, 10});
    const PointerHandler late = note("late");
    const PointerHandler dropped = note("dropped");
    const PointerHandler first = [&] {
        log.emplace_back("first");
        button.hook(Pointer::press, late);
        button.unhook(Pointer::press, dropped);
    };
    // Hooking the same handler again, even as a copy, does not make it run twice. The first click
    // logs only "first", since a handler added during an event waits for the next one and a
    // removed handler no longer runs. The second click logs "first" and "late".
    for (const auto& handler : {first, first, dropped}) button.hook(Pointer::press, handler);
    click({10, 10});
    click({10, 10});
    EXPECT_THAT(log, ElementsAre("first", "first", "late"));
}

TEST_F(StageTest, NothingOfAVisitActsAfterItsScreenIsLeft) {
    Visit& visit = stage.visit();
    Node& button = add_button("a", {10, 10});
    // The tasks are held to the end of the test, so that leaving the visit is what silences them.
    const Task timer = visit.start_timer(1s, 5, note("tick"));
    const Task frames = visit.each_frame(note("frame"));
    const auto answer = visit.guard(note("answer"));
    button.hook(Pointer::release, [&] {
        stage.show(std::make_shared<Node>());
        log.push_back("left " + button.name());
        answer();
    });
    button.hook(Pointer::release, note("second handler"));
    button.hook(Pointer::click, note("click"));

    click({10, 10});
    stage.advance_to(10s);
    answer();
    EXPECT_THAT(log, ElementsAre("left a"));
    EXPECT_EQ(stage.next_due(), std::nullopt);
}

TEST_F(StageTest, AnHourOfChainedClocksEndsOnTheHour) {
    Task clock;
    std::vector<Instant> ends;
    int frames = 0;
    const Task frame_counter = stage.visit().each_frame([&] { ++frames; });
    const Step start_clock = [&] {
        clock = stage.visit().start_timer(
            1s, 60, [] {},
            [&] {
                // A step of the loop below can be as long as 2539 ms and pass several ticks, yet
                // now has to be the moment this tick was due. If it were the end of the step, the
                // next clock would start late and the sixtieth would miss the hour.
                ends.push_back(stage.now());
                start_clock();
            });
    };
    start_clock();
    for (int step = 0; stage.now() < 1h; ++step) {
        stage.advance_to(std::min<Instant>(1h, stage.now() + 7ms + step % 13 * 211ms));
    }
    ASSERT_EQ(ends.size(), 60);
    EXPECT_EQ(ends.back(), 1h);
    // An hour of 3600 seconds at 30 frames a second.
    EXPECT_EQ(frames, 108000);
}

TEST_F(StageTest, ATweenTakesItsPropertiesOverFromAnEarlierOne) {
    Node& node = add_button("a", {0, 0});
    Tweens& tweens = stage.visit().tweens;
    tweens.start(
        node,
        {.duration = 2s, .position = Point{200, 0}, .easing = Easing::linear, .on_complete = note("first")});
    tweens.start(node, {.duration = 1s, .scale = Scale{3, 3}, .delay = 1s, .on_complete = note("grown")});
    stage.advance_to(1s);
    // Half of the first tween has passed, while the delay of the second has only just run out.
    EXPECT_EQ(node.position, (Point{100, 0}));
    EXPECT_EQ(node.scale, Scale{});

    tweens.start(node, {.duration = 310ms, .position = Point{0, 50}, .on_complete = note("second")});
    stage.advance_to(1310ms);
    // At 30 frames a second, 310 ms is no whole number of frames, yet the tween ends on time. The
    // first tween has lost its only property, so its completion is not called even later.
    EXPECT_THAT(log, ElementsAre("second"));
    stage.advance_to(5s);
    EXPECT_THAT(log, ElementsAre("second", "grown"));
    EXPECT_EQ(node.position, (Point{0, 50}));
    EXPECT_EQ(node.scale, (Scale{3, 3}));

    tweens.start(node, {.duration = 1s, .position = Point{}, .on_complete = [] { FAIL(); }});
    tweens.cancel(node);
    stage.advance_to(9s);
    EXPECT_EQ(node.position, (Point{0, 50}));
}

TEST_F(StageTest, OnlyAShownPlayingClipAsksForFrames) {
    auto& looping = stage.visit().screen().add<Clip>("looping", Reel{std::vector<Look>(4), 2});
    auto& once = stage.visit().screen().add<Clip>("once", Reel{std::vector<Look>(3), 3});
    looping.play();
    once.play();
    stage.advance_to(200ms);
    // Six frames fit into 200 ms. The second value of the reel is the look to go back to, so the
    // other clip rests on its last look, 3.
    EXPECT_EQ(looping.look(), 4);  // 2 3 4 2 3 4
    EXPECT_EQ(once.look(), 3);
    EXPECT_NE(stage.next_due(), std::nullopt);
    looping.visible = false;
    EXPECT_EQ(stage.next_due(), std::nullopt);
}

TEST_F(StageTest, APaneScrollsByDraggingWithinItsContent) {
    auto& pane = stage.visit().screen().add<ScrollPane>("pane", "content", 100, 100, Drawing{});
    pane.set_content_height(160);
    stage.pointer_press({50, 90}, Button::primary);
    stage.pointer_move({50, 50});
    EXPECT_EQ(pane.content().position.y, -40);
    // The finger has moved by 90, but content of 160 in a pane of 100 can shift by 60 at most.
    stage.pointer_move({50, 0});
    EXPECT_EQ(pane.content().position.y, -60);
    pane.drag_scrolling = false;
    stage.pointer_move({50, 90});
    EXPECT_EQ(pane.content().position.y, -60);
}

TEST_F(StageTest, TabPassesOverInputsThatAPanelCovers) {
    Node& screen = stage.visit().screen();
    screen.add<TextInput>("covered", Rect{0, 0, 50, 20}, TextStyle{});
    Node& panel = screen.add("panel");
    panel.hit_area = stage_area;
    auto& first = panel.add<TextInput>("first", Rect{0, 100, 50, 20}, TextStyle{});
    auto& second = panel.add<TextInput>("second", Rect{0, 200, 50, 20}, TextStyle{});
    // The covered input was added first but lies under the panel, so the first Tab skips it. The
    // third Tab wraps round from the second input to the first.
    for (const TextInput* expected : {&first, &second, &first}) {
        stage.key_down({key::tab});
        EXPECT_EQ(stage.visit().focus(), expected);
    }
}

}  // namespace
}  // namespace quorvel
