/*
 * Paints trees of nodes into an image and compares pixels, often by holding a long-lived painter
 * against one that starts from nothing. The fixture keeps one stage, painter and frame through a
 * test, so a paint builds on what the last one left, and tests change nodes in between. Stage x is
 * halved on its way into the frame and y is not, so expected rectangles differ from the nodes'
 * boxes.
 */
#include "host/painting/painter.h"

#include <gtest/gtest.h>

#include "platform/clip.h"

namespace quorvel::host {
namespace {

Drawing patch(const std::string& colour, Rect box) {
    return {"<svg viewBox='0 0 10 10'><rect width='10' height='10' fill='" + colour + "'/></svg>", box};
}

// The white wedge sits to one side of the vertical, so a turn shows; a plain circle would look the
// same at any angle.
Drawing disc(const std::string& colour, double diameter) {
    return {"<svg viewBox='0 0 10 10'><circle cx='5' cy='5' r='4.5' fill='" + colour +
                "'/><path d='M5 5V1H6Z' fill='white'/></svg>",
            Rect::centred(diameter, diameter)};
}

// Both images need the same size and format, since the byte count of the first bounds the reading
// of both.
int greatest_difference(const QImage& a, const QImage& b) {
    if (a == b) return 0;
    int greatest = 0;
    const uchar* ours = a.constBits();
    const uchar* theirs = b.constBits();
    for (qsizetype i = 0, count = a.sizeInBytes(); i < count; ++i) {
        greatest = std::max(greatest, std::abs(ours[i] - theirs[i]));
    }
    return greatest;
}

class Painting : public testing::Test {
protected:
    Painting() { screen.drawing = patch("#004000", stage_area); }

    QRegion paint() { return painter.paint(stage, frame); }

    // Paints at least once, so that a change just made to the stage is picked up before the
    // painter is asked whether it is settled.
    QRect settle() {
        QRegion repainted = paint();
        while (!painter.settled()) repainted += paint();
        return repainted.boundingRect();
    }

    // The new painter remembers no earlier frame and the new image starts with undefined pixels,
    // so this is the picture a partial repaint must arrive at.
    QImage painted_anew() const {
        QImage fresh(frame.size(), frame.format());
        Painter other;
        do {
            other.paint(stage, fresh);
        } while (!other.settled());
        return fresh;
    }

    Stage stage;
    Node& screen = stage.show(std::make_shared<Node>()).screen();
    Painter painter;
    QImage frame{683, 768, QImage::Format_RGB32};  // half as wide as the stage
};

TEST_F(Painting, StretchesTheStageAndRepaintsOnlyWhatChanged) {
    Node& button = screen.add();
    button.drawing = patch("red", {100, 100, 200, 50});
    button.over_drawing = patch("blue", {100, 100, 200, 50});
    button.hit_area = button.drawing.box();
    EXPECT_EQ(paint(), frame.rect());
    // Stage x from 100 to 300 becomes frame columns 50 to 149, so column 49 still shows the
    // background.
    EXPECT_EQ(frame.pixel(50, 100), 0xFFFF0000);
    EXPECT_EQ(frame.pixel(49, 100), 0xFF004000);
    EXPECT_TRUE(paint().isEmpty());

    stage.pointer_move({150, 120});
    EXPECT_EQ(paint(), QRect(50, 100, 100, 50));
    EXPECT_EQ(frame.pixel(149, 149), 0xFF0000FF);
}

TEST_F(Painting, PartialRepaintsEqualAFullOne) {
    Node& table = screen.add();
    table.position = {400.3, 300.7};
    Node& wheel = table.add();
    wheel.drawing = disc("brown", 300);
    Node& coin = table.add();
    coin.drawing = disc("gold", 61);
    auto& amount = coin.add<Text>("", Rect::centred(50, 20), TextStyle{}, "10");
    auto& clip = table.add<Clip>("", Reel{{{disc("red", 80)}, {disc("red", 80), {30, 9}, 40, 1.5, 0.5}}});

    // Each change stays in force for those after it, so their order is part of the test.
    const std::vector<Step> changes{
        [&] {
            coin.position = {33.4, -20.2};
        },
        [&] { amount.text = "12345678.00"; },
        [&] { clip.show_look(2); },
        [&] { wheel.rotation = 33; },
        [&] { table.adopt(wheel.shared_from_this()); },
        [&] { wheel.alpha = 0.4; },
        [&] {
            // The wheel is already turned by 33 degrees, so an uneven scale above it skews its
            // picture and does not merely resize it.
            table.scale = {0.95, 0.6};
        },
        [&] { table.window = Rect::centred(120, 90); },
        [&] { clip.visible = false; },
        [&] { coin.remove(); },
    };
    paint();
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        EXPECT_FALSE(settle().isEmpty()) << "change " << i;
        // Smoothing rounds a little differently when a row starts elsewhere.
        EXPECT_LE(greatest_difference(frame, painted_anew()), 16) << "change " << i;
    }
}

// Two boards of stakes, like Triple Chance's on either side of its rings, staked in no order and then all
// doubled at once: far more changes than a repaint takes rectangles.
TEST_F(Painting, ManyChangesOnTwoSidesLeaveTheSpaceBetweenThemAlone) {
    constexpr int rows = 10;
    constexpr int columns = 20;  // ten a side
    std::vector<Node*> cells;
    for (int i = 0; i < rows * columns; ++i) {
        // 73 and 200 share no factor, so each cell comes up once. For i = 1 it is cell 73, in row
        // 3 and column 13, at x 958.
        const int cell = i * 73 % (rows * columns);
        const int row = cell / columns;
        const int column = cell % columns;
        const double left = column < 10 ? 20.0 + column * 58 : 784.0 + (column - 10) * 58;
        Node& stake = screen.add();
        stake.drawing = patch("red", {left, 100.0 + row * 60, 40, 20});
        cells.push_back(&stake);
    }
    paint();
    for (Node* cell : cells) cell->drawing = patch("blue", cell->drawing.box());
    const QRegion repainted = paint();
    // The left board ends at stage x 582 and the right one starts at 784, which is 291 and 392 in
    // the frame, so columns 295 to 384 lie between them.
    EXPECT_FALSE(repainted.intersects(QRect(295, 0, 90, 768)));
    EXPECT_EQ(frame, painted_anew());
}

TEST_F(Painting, AGrowingPictureIsSharpenedOnceItRestsAndASpinNeedsNoSharpening) {
    Node& bowl = screen.add();
    bowl.position = {600, 400};
    Node& wheel = bowl.add();
    wheel.drawing = disc("brown", 300);
    wheel.rotation = 10;
    paint();
    bowl.scale = {1.9, 1.2};
    paint();
    EXPECT_FALSE(painter.settled());
    settle();
    for (const double angle : {25, 70, 133}) {
        // The wheel turns inside the bowl's uneven scale, so the angles skew it differently, yet
        // one paint has to be enough.
        wheel.rotation = angle;
        paint();
        EXPECT_TRUE(painter.settled());
    }
}

TEST_F(Painting, AnyTextStaysInsideItsBox) {
    auto& text = screen.add<Text>("", Rect{200, 200, 300, 60}, TextStyle{.size = 40});
    const QImage empty = painted_anew();
    for (const bool wraps : {false, true}) {
        for (const std::string& hostile :
             {std::string("Welcome to a line that is far too long for its box"), std::string(1 << 20, 'W'),
              std::string("<b>\xFF\xC3</b>\n\n\nx")}) {
            text.style.wraps = wraps;
            text.text = hostile;
            settle();
            QImage wiped = frame;
            // Hides the text's box, and one pixel around it for smoothing, under the background
            // colour. What still differs from the empty picture was drawn outside the box; the
            // check against the unwiped frame proves that something was drawn.
            QPainter(&wiped).fillRect(QRect(100, 200, 150, 60).adjusted(-1, -1, 1, 1), QColor(0x004000));
            EXPECT_TRUE(frame != empty && wiped == empty) << hostile.substr(0, 9);
        }
    }
}

TEST_F(Painting, ATextShrinksToFitItsBoxButNotBelowALegibleSizeAndEndsWhatStillDoesNotFitInAnEllipsis) {
    // Worked out from the widths of the bold letters: a digit 0.556 em, a point 0.278 em, the ellipsis 1 em.
    struct Case {
        std::string text;
        bool wraps;
        Rect box;
        std::string shown;
        double size;
    };
    // Ten digits and a point take 5.838 em, and 110 / 5.838 = 18.84. Thirteen digits and the
    // ellipsis take 8.228 em, where a fourteenth digit would make it 8.784.
    const Case cases[] = {
        {"12345678.00", false, {200, 200, 110, 30}, "12345678.00", 18.84},
        {"12345678901234567890", false, {200, 200, 110, 30}, "1234567890123…", legible_size},
        {"1234 5678 9012 3456 7890", true, {200, 200, 104, 20}, "1234 5678 901…", legible_size},
    };
    auto& text = screen.add<Text>("", Rect{}, TextStyle{});
    for (const Case& given : cases) {
        text.box = given.box;
        text.style = {.size = 26, .align = Align::left, .wraps = given.wraps};
        text.text = given.text;
        const QImage fitted = painted_anew();
        // The expected text is drawn at its expected size with room to spare, so no fitting takes
        // place; left alignment keeps its start where it was.
        text.box.width = 600;
        text.style = {.size = given.size, .align = Align::left};
        text.text = given.shown;
        EXPECT_LE(greatest_difference(fitted, painted_anew()), 16) << given.text;
    }
}

TEST_F(Painting, AMaskedInputShowsOnlyItsLength) {
    auto& input = screen.add<TextInput>("", Rect{200, 200, 300, 40}, TextStyle{});
    input.masked = true;
    const QImage empty = painted_anew();
    input.text = "secret";
    const QImage masked = painted_anew();
    // Six characters like the first text, but seven bytes in UTF-8 and other letter widths, so
    // neither may show.
    input.text = "WWWäii";
    EXPECT_EQ(painted_anew(), masked);
    EXPECT_NE(masked, empty);

    QPainter onto_frame(&frame);
    // The input passed here is left out of the picture, which therefore equals the one with no
    // text.
    painter.draw(onto_frame, painter.look_at(stage, frame.size(), &input));
    onto_frame.end();
    EXPECT_EQ(frame, empty);
}

}  // namespace
}  // namespace quorvel::host
