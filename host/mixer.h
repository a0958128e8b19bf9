#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

namespace quorvel::host {

/// The open sound device. Its calls may block, so it is kept off the event thread.
class Mixer {
public:
    /// Null on a machine without sound.
    static std::unique_ptr<Mixer> open();

    Mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Plays a mono sound file, whose bytes must stay where they are.
    void play(std::string_view file);
    void stop_all();
    bool playing() const;

    /// Gives back the decoded sounds and the processor until the next sound.
    void rest();

private:
    ALuint buffer_for(std::string_view file);
    void free_finished_voices();

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<const char*, ALuint> buffers_;  // by the file's address
    std::vector<ALuint> voices_;
};

}  // namespace quorvel::host
