/*
 * Passes each request as a queued call to a `Player` on another thread, which opens the mixer,
 * plays, and rests the device after a silence. The mixer and its timer are touched on that thread
 * only, so they need no lock.
 */
#include "host/system_speaker.h"

#include <QTimer>
#include <utility>

#include "host/mixer.h"
#include "platform/time.h"

namespace quorvel::host {
namespace {

// A running device costs processor time even while it mixes silence.
constexpr auto silence_before_rest = 3s;

}  // namespace

class SystemSpeaker::Player : public QObject {
public:
    Player() {
        rest_timer_.callOnTimeout(this, [this] { rest_if_silent(); });
    }

    void play(std::string_view file) {
        // Tried once only: after a failure, later sounds return at once.
        if (!std::exchange(device_tried_, true)) mixer_ = Mixer::open();
        if (!mixer_) return;
        mixer_->play(file);
        // Each sound starts the wait anew, and the timer repeats until it finds silence: a single
        // sound of seven seconds is checked after 3, 6 and 9 seconds.
        rest_timer_.start(silence_before_rest);
    }

    void stop_all() {
        if (mixer_) mixer_->stop_all();
    }

private:
    void rest_if_silent() {
        if (mixer_->playing()) return;
        mixer_->rest();
        rest_timer_.stop();
    }

    bool device_tried_ = false;
    std::unique_ptr<Mixer> mixer_;
    // As a child of the player, it moves to the thread with it.
    QTimer rest_timer_{this};
};

SystemSpeaker::SystemSpeaker(Library library) : library_(std::move(library)), player_(new Player) {
    if (!qEnvironmentVariableIsSet("ALSOFT_LOGLEVEL")) qputenv("ALSOFT_LOGLEVEL", "0");
    player_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, player_, &QObject::deleteLater);
    thread_.start();
}

SystemSpeaker::~SystemSpeaker() {
    thread_.quit();
    thread_.wait();
}

void SystemSpeaker::play(std::string_view sound) {
    // The library is asked on the caller's thread; only the view of the bytes crosses over.
    QMetaObject::invokeMethod(player_, [player = player_, file = library_(sound)] { player->play(file); });
}

void SystemSpeaker::stop_all() {
    QMetaObject::invokeMethod(player_, [player = player_] { player->stop_all(); });
}

}  // namespace quorvel::host
