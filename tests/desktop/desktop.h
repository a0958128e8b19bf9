#pragma once

#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <list>

#include <nlohmann/json.hpp>

#include "platform/services.h"

namespace quorvel::harness {

/// Runs the event loop until the condition holds; false if it did not within a minute.
bool eventually(const std::function<bool()>& condition);
void let_pass(std::chrono::milliseconds duration);

/// A desktop of its own for the real program: a display, a message bus, a keyring and a home folder, with
/// sound going to a file there.
class Desktop {
public:
    explicit Desktop(QSize display);
    ~Desktop();

    /// Returns once the program's window is up.
    QProcess& start_client(const QStringList& arguments);
    QProcess& start(const QString& program, const QStringList& arguments);

    /// Through the layout that the gallery publishes.
    void click(Screen screen, const std::string& object);
    void type(const QString& text) { xdotool({"type", text}); }
    void hit(const QStringList& keys) { xdotool(QStringList{"key", "--delay", "60"} + keys); }

    QString display_name() const { return environment_.value("DISPLAY"); }
    QString home() const { return home_.path(); }
    QString sound_file() const { return home_.filePath("sound.wav"); }

    /// The display's pixels, as X window dump.
    QString screen_file() const { return home_.filePath("Xvfb_screen0"); }

private:
    QString first_line_of(const QString& program, const QStringList& arguments);
    void xdotool(const QStringList& arguments);

    QSize display_;
    QTemporaryDir home_;
    QProcessEnvironment environment_;
    std::list<QProcess> processes_;
    nlohmann::json layout_;
};

}  // namespace quorvel::harness
