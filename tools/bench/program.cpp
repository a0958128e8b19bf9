/*
 * Measures programs as real processes on a display of their own: the time to the first painted
 * pixel, peak memory and processor use at rest. An empty window is measured first, and twice its
 * median start time becomes the client's limit. One client is then driven through the games by
 * clicks, and its memory and processor time are read from /proc, so it has to be running when each
 * figure is taken.
 */
#include <QFile>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "tests/desktop/desktop.h"
#include "tests/harness/game_guide.h"
#include "tools/bench/figures.h"

namespace quorvel::bench {
namespace {

using harness::Desktop;
using harness::let_pass;

// Finds the VmHWM field, the largest resident memory so far, which the kernel gives in kB. If the
// process is gone or the field is absent, the result is 0.
double peak_mebibytes(const QProcess& process) {
    std::ifstream status("/proc/" + std::to_string(process.processId()) + "/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

// The 14th and 15th fields of stat are the user and system time in clock ticks. Fields are split
// at white space, so the count of 13 holds only for a program name without spaces. At 100 ticks a
// second, 30 and 20 ticks give 0.5 s.
double processor_seconds(const QProcess& process) {
    constexpr int fields_before_times = 13;
    std::ifstream stat("/proc/" + std::to_string(process.processId()) + "/stat");
    std::string skipped;
    for (int field = 0; field < fields_before_times; ++field) stat >> skipped;
    double user = 0;
    double system = 0;
    stat >> user >> system;
    return (user + system) / sysconf(_SC_CLK_TCK);
}

struct Start {
    double milliseconds;
    double mebibytes;
};

// Odd, so that the median is the middle run: index 4 of the nine sorted times.
constexpr int starts = 9;

// The display is black until a program paints it, so its last pixel tells when the first frame is up.
Start measure_start(Desktop& desktop, const QString& program) {
    QFile screen(desktop.screen_file());
    screen.open(QIODevice::ReadOnly);
    // Another process changes this byte, so volatile makes the waiting loop read it afresh each
    // time. The mapping lasts only as long as the QFile above.
    const volatile uchar* last_red = screen.map(0, screen.size()) + screen.size() - 2;
    const auto wait_until_painted = [last_red](bool painted) {
        while ((*last_red != 0) != painted) std::this_thread::sleep_for(200us);
    };

    std::vector<double> times;
    double memory = 0;
    for (int run = 0; run < starts; ++run) {
        // The previous program's picture must be gone first, or the next wait would end at once on
        // the old pixel.
        wait_until_painted(false);
        QProcess* process = nullptr;
        times.push_back(milliseconds_of([&] {
            process = &desktop.start(program, {});
            wait_until_painted(true);
        }));
        // Read before the process ends, because its /proc entry goes with it. Each run overwrites
        // the figure, so the last one counts.
        memory = peak_mebibytes(*process);
        process->terminate();
        process->waitForFinished();
    }
    return {median(times), memory};
}

}  // namespace

void measure_program() {
    Desktop desktop(display);
    const Start floor = measure_start(desktop, EMPTY_WINDOW);
    const std::string of_starts = ", median of " + std::to_string(starts);
    report_floor("start of an empty window" + of_starts, floor.milliseconds, "ms");
    report("Start of the program, to the login screen" + of_starts,
           measure_start(desktop, QUORVEL_PROGRAM).milliseconds, "ms", 2 * floor.milliseconds);

    const QProcess& client = desktop.start_client({});
    for (const char* field : {"username_txt", "password_txt"}) {
        desktop.click(Screen::login, field);
        desktop.type("bench");
    }
    desktop.click(Screen::login, "submit_btn");
    for (const auto& guide : harness::game_guides()) {
        let_pass(1s);
        desktop.click(Screen::lobby, guide.lobby_button);
        let_pass(2s);
        desktop.click(guide.screen, guide.positions.front().path);
        let_pass(1s);
        desktop.click(guide.screen, guide.exits.front());
    }
    if (client.state() != QProcess::Running) throw std::runtime_error("the client did not last the tour");
    report_floor("memory of an empty window", floor.mebibytes, "MiB");
    report("Peak memory after visiting all seven games", peak_mebibytes(client), "MiB", 110);

    constexpr auto time_for_sound_to_rest = 8s;
    constexpr auto untouched = 10s;
    let_pass(time_for_sound_to_rest);
    // The share of one processor: 0.05 s used in the 10 s is 0.5 %, which just meets the limit.
    const double before = processor_seconds(client);
    let_pass(untouched);
    report("Processor use in the lobby, untouched for " + std::to_string(untouched.count()) + " s",
           100 * (processor_seconds(client) - before) / untouched.count(), "%", 0.5);
}

}  // namespace quorvel::bench
