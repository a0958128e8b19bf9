/*
 * Sets up a private desktop for the real program and drives it with a simulated mouse and
 * keyboard. The constructor starts the display, the bus and the keyring in turn and adds their
 * addresses to the environment that later processes receive. Waiting goes through the Qt event
 * loop, so processes and servers in the same thread keep working meanwhile.
 */
#include "tests/desktop/desktop.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include "artwork/library.h"
#include "platform/time.h"
#include "tests/harness/layout.h"

namespace quorvel::harness {

void let_pass(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

bool eventually(const std::function<bool()>& condition) {
    // The condition is tested at once and then after each pause, so one that already holds costs
    // no wait.
    for (const QDeadlineTimer deadline(1min); !deadline.hasExpired(); let_pass(100ms)) {
        if (condition()) return true;
    }
    return false;
}

Desktop::Desktop(QSize display) : display_(display) {
    artwork::Library artwork(/*practice=*/false);
    layout_ = nlohmann::json::parse(layout_json(artwork));

    QFile sound_settings(home_.filePath(".alsoftrc"));
    sound_settings.open(QIODevice::WriteOnly);
    sound_settings.write("[general]\ndrivers=wave\nsample-type=int16\n[wave]\nfile=" + sound_file().toUtf8() +
                         '\n');

    // The environment starts out empty, so only what is inserted here reaches the programs, and
    // settings of the surrounding session do not.
    environment_.insert("PATH", qEnvironmentVariable("PATH"));
    environment_.insert("LANG", "C.UTF-8");
    environment_.insert("HOME", home());
    environment_.insert("XDG_RUNTIME_DIR", home());
    // Xvfb picks a free display number itself and prints it once it is ready, so a printed 5
    // becomes :5. Reading that line also serves as the wait for the display.
    environment_.insert(
        "DISPLAY",
        ':' + first_line_of("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0",
                                     QString("%1x%2x24").arg(display.width()).arg(display.height()), "-fbdir",
                                     home()}));
    environment_.insert("DBUS_SESSION_BUS_ADDRESS",
                        first_line_of("dbus-daemon", {"--session", "--nofork", "--print-address"}));

    QProcess& keyring = start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
    keyring.write("keyring of a test");
    // The daemon reads the unlocking password up to the end of its input, so the channel must be
    // closed.
    keyring.closeWriteChannel();
    let_pass(1s);
}

Desktop::~Desktop() {
    // The last process started ends first, so clients stop before the keyring, the bus and the
    // display they rely on.
    for (; !processes_.empty(); processes_.pop_back()) {
        processes_.back().terminate();
        processes_.back().waitForFinished();
    }
}

QProcess& Desktop::start_client(const QStringList& arguments) {
    QProcess& client = start(QUORVEL_PROGRAM, arguments);
    xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(client.processId())});
    return client;
}

void Desktop::click(Screen screen, const std::string& object) {
    const auto& point = layout_.at(std::to_string(static_cast<int>(screen))).at(object);
    // Layout points are in stage units and are scaled to the display: on a stage 800 wide, 400
    // would land at 683 of 1366 pixels.
    const int x = qRound(point[0].get<int>() * display_.width() / stage_area.width);
    const int y = qRound(point[1].get<int>() * display_.height() / stage_area.height);
    xdotool({"mousemove", QString::number(x), QString::number(y), "click", "1"});
}

QProcess& Desktop::start(const QString& program, const QStringList& arguments) {
    // A list keeps its elements in place, so references handed out earlier stay valid as more
    // processes start.
    QProcess& process = processes_.emplace_back();
    process.setProcessEnvironment(environment_);
    process.start(program, arguments);
    if (!process.waitForStarted()) throw std::runtime_error("cannot start " + program.toStdString());
    return process;
}

QString Desktop::first_line_of(const QString& program, const QStringList& arguments) {
    QProcess& process = start(program, arguments);
    // A partial line does not count, so the text is read whole. If none comes in time, the result
    // is empty.
    eventually([&] { return process.canReadLine(); });
    return process.readLine().trimmed();
}

void Desktop::xdotool(const QStringList& arguments) {
    QProcess& tool = start("xdotool", arguments);
    if (!eventually([&] { return tool.state() == QProcess::NotRunning; }) || tool.exitCode() != 0) {
        throw std::runtime_error("xdotool failed at " + arguments.join(' ').toStdString());
    }
}

}  // namespace quorvel::harness
