#include <QPainter>
#include <QThreadPool>

#include <malloc.h>

#include "host/painting/painter.h"
#include "tests/harness/game_guide.h"
#include "tools/bench/figures.h"

namespace quorvel::bench {
namespace {

using harness::GameGuide;

/// A client that is logged in, and the frame that it is painted into.
struct PaintedRig : harness::Rig {
    PaintedRig() {
        log_in();
        paint();
    }

    QRegion paint() { return painter.paint(stage, frame); }

    double time_to_frame(const Step& action) {
        return milliseconds_of([&] {
            action();
            paint();
        });
    }

    host::Painter painter;
    QImage frame{display, QImage::Format_RGB32};
};

double floor_frame() {
    constexpr int side = 620;
    QImage background(display, QImage::Format_RGB32);
    QImage frame(display, QImage::Format_RGB32);
    QImage wheel(side, side, QImage::Format_ARGB32_Premultiplied);
    background.fill(Qt::darkGreen);
    wheel.fill(Qt::transparent);
    QPainter disc(&wheel);
    disc.setBrush(Qt::darkRed);
    disc.drawEllipse(wheel.rect());
    disc.end();

    std::vector<double> times;
    for (int turn = 1; turn < 360; ++turn) {
        times.push_back(milliseconds_of([&] {
            QPainter painter(&frame);
            painter.drawImage(0, 0, background);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setTransform(QTransform::fromTranslate(side, side - 80).rotate(turn));
            painter.drawImage(-side / 2, -side / 2, wheel);
        }));
    }
    return median(times);
}

// From the opening of betting, through a win and all that shows it, to the next opening.
void measure_round(const GameGuide& guide, double floor) {
    constexpr int shortest_spin_frames = 80;
    constexpr int frames_after_result = 10 * frames_per_second;
    PaintedRig rig;
    rig.network.next_result = 0;
    rig.network.draw = [](int count) { return count - 1; };
    report(guide.title + ": entering, to its first frame",
           rig.time_to_frame([&] { rig.enter(guide.lobby_button); }), "ms", 100);

    std::vector<double> frames;
    const auto next_frame = [&] { frames.push_back(rig.time_to_frame([&] { rig.wait_frames(1); })); };
    while (!guide.try_to_stake(rig)) next_frame();
    for (int frame = 0; frame < frames_per_second; ++frame) next_frame();
    // In virtual time the frames come back to back, so a second after betting opened, the opened table's
    // sharp picture could still be drawing on other threads; a second of real frames would have shown it.
    while (!rig.painter.settled()) next_frame();
    double worst_press = 0;
    for (std::size_t i = 0; i < guide.positions.size() && i < 160; ++i) {
        worst_press = std::max(worst_press, rig.time_to_frame([&] { rig.click(guide.positions[i].path); }));
        next_frame();
    }
    rig.speaker.take();
    while (!guide.result_heard(rig)) next_frame();
    const std::vector spin(frames.end() - shortest_spin_frames, frames.end());
    for (int frame = 0; frame < frames_after_result; ++frame) next_frame();

    report(guide.title + ": median frame of the spin", median(spin), "ms", 2 * floor);
    report(guide.title + ": worst frame of a round", std::ranges::max(frames), "ms", 16);
    report(guide.title + ": worst press on a position", worst_press, "ms", 8);
}

// A single press of a few milliseconds is at the mercy of whatever else the machine does just then, so each
// figure is the median over boards filled afresh.
void measure_full_board() {
    constexpr int boards = 7;
    std::vector<double> double_ups;
    std::vector<double> cancels;
    for (int board = 0; board < boards; ++board) {
        PaintedRig rig;
        rig.enter("Pellam_TripleChance");
        rig.wait(1s);
        for (int i = 0; i < 10; ++i) {
            const std::string digit = std::to_string(i);
            for (const std::string& control :
                 {"single_" + digit, "double_window.tripple_row_" + digit, "tripple_select_" + digit}) {
                rig.click(control);
            }
            rig.click("tripleRand_100");
        }
        rig.paint();
        double_ups.push_back(rig.time_to_frame([&] { rig.click("triple90_double_btn"); }));
        cancels.push_back(rig.time_to_frame([&] { rig.click("triple90_clear_btn"); }));
    }
    const std::string of_boards = ", median of " + std::to_string(boards) + " boards";
    report("Triple Chance: double up on a full board" + of_boards, median(double_ups), "ms", 8);
    report("Triple Chance: cancel all on a full board" + of_boards, median(cancels), "ms", 8);
}

void play_rounds(PaintedRig& rig, const GameGuide& guide, int rounds) {
    rig.enter(guide.lobby_button);
    for (int round = 0; round < rounds; ++round) {
        for (bool staked = false; !guide.result_heard(rig); rig.wait(2s)) {
            staked = staked || guide.try_to_stake(rig);
            rig.paint();
        }
    }
    guide.leave(rig);
    rig.wait(1s);
    rig.paint();
    rig.network.requests.clear();  // the rig's own record, which would grow
}

double mebibytes_in_use() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

}  // namespace

void measure_painting() {
    const double floor = floor_frame();
    report_floor("median of a frame copied and a 620 px bitmap turned", floor, "ms");
    for (const GameGuide& guide : harness::game_guides()) measure_round(guide, floor);
    measure_full_board();
}

// Each thread that draws keeps caches of its own, the allocator's and the fonts', which fill as it happens to
// draw something new. With several threads taking the pictures in turn, they were still filling after the
// warm-up, the more so the more cores the machine had. So one thread draws here: its caches fill in the
// warm-up, and what grows after it is what the program holds, in the blocks that it has allocated and not
// freed.
void measure_growth() {
    constexpr int rounds_a_visit = 24;
    constexpr int tours = 6;
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    pool.setMaxThreadCount(1);
    PaintedRig rig;
    const auto tour = [&] {
        for (const GameGuide& guide : harness::game_guides()) play_rounds(rig, guide, rounds_a_visit);
    };
    // The glyph caches and the server's summaries fill up over the first tours.
    for (int i = 0; i < tours; ++i) tour();
    const double before = mebibytes_in_use();
    for (int i = 0; i < tours; ++i) tour();
    const auto rounds = tours * rounds_a_visit * harness::game_guides().size();
    report("Heap growth over " + std::to_string(rounds) + " rounds, drawn on one thread",
           mebibytes_in_use() - before, "MiB", 0.1);
    pool.setMaxThreadCount(threads);
}

}  // namespace quorvel::bench
