#pragma once

#include <QThread>
#include <functional>
#include <string_view>

#include "platform/services.h"

namespace quorvel::host {

/// Plays on a thread of its own, so that neither opening the device nor decoding delays a frame. The device
/// is opened by the first sound; without one the speaker is silent.
class SystemSpeaker : public Speaker {
public:
    /// Gives the bytes of a sound's mono Ogg Vorbis file, which must outlive the speaker.
    using Library = std::function<std::string_view(std::string_view name)>;

    explicit SystemSpeaker(Library library);
    ~SystemSpeaker() override;

    void play(std::string_view sound) override;
    void stop_all() override;

private:
    class Player;

    Library library_;
    QThread thread_;
    Player* player_;  // lives on the thread, and goes with it
};

}  // namespace quorvel::host
