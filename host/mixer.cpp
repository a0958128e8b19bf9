/*
 * Plays sounds through OpenAL, with a source for each sound under way and a buffer for each
 * decoded file. `play` clears out finished voices, wakes the device and takes its samples from
 * `buffer_for`, which decodes a file once and keeps it until `rest`. All of this relies on the
 * context that `open` makes current.
 */
#include "host/mixer.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <QLibrary>

#include <AL/alext.h>

#include "host/sound_file.h"

namespace quorvel::host {
namespace {

constexpr std::size_t most_voices = 32;

// On a machine without a sound card ALSA would fill the terminal with its search for one.
void quieten_alsa() {
    using Report = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Silence {
        static void report(const char*, int, const char*, int, const char*, ...) {}
    };
    if (const auto set_handler = QLibrary::resolve("asound", 2, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Report)>(set_handler)(Silence::report);
    }
}

bool is_playing(ALuint voice) {
    // Stays as it is if the query fails, so such a voice counts as finished.
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    quieten_alsa();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<Mixer>(device, context);
}

Mixer::~Mixer() {
    // Sources and buffers are deleted while their context is still current; after that the context
    // has to go before its device can be closed.
    rest();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void Mixer::play(std::string_view file) {
    free_finished_voices();
    // With 32 voices still sounding, the new sound is dropped and none is cut short.
    if (voices_.size() == most_voices) return;
    // Undoes the pause that `rest` leaves behind.
    alcDeviceResumeSOFT(device_);
    ALuint& voice = voices_.emplace_back();
    alGenSources(1, &voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer_for(file)));
    alSourcePlay(voice);
}

void Mixer::stop_all() {
    alDeleteSources(static_cast<ALsizei>(voices_.size()), voices_.data());
    voices_.clear();
}

bool Mixer::playing() const {
    return std::ranges::any_of(voices_, is_playing);
}

void Mixer::rest() {
    // The sources go first, since a buffer still attached to one cannot be deleted.
    stop_all();
    for (const auto& [file, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    buffers_.clear();
    alcDevicePauseSOFT(device_);
}

ALuint Mixer::buffer_for(std::string_view file) {
    // A new entry starts at 0, which is no buffer's name and so marks a file not yet decoded.
    ALuint& buffer = buffers_[file.data()];
    if (buffer != 0) return buffer;
    const auto [samples, rate] = decode_sound(file);
    alGenBuffers(1, &buffer);
    // OpenAL wants the size in bytes: 1000 samples of 16 bits make 2000.
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), rate);
    return buffer;
}

void Mixer::free_finished_voices() {
    std::erase_if(voices_, [](ALuint voice) {
        if (is_playing(voice)) return false;
        alDeleteSources(1, &voice);
        return true;
    });
}

}  // namespace quorvel::host
