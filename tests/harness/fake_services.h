/*
 * Replaces the platform services with versions that keep their state in memory, where tests can
 * read or set it. Nothing here sounds, exits or opens a page; such calls are only noted, or
 * ignored for keep_awake(). The keychain answers only when the test calls answer_read().
 */
#pragma once

#include <algorithm>
#include <optional>
#include <random>

#include "artwork/embedded_files.h"
#include "platform/services.h"

namespace quorvel::harness {

struct RecordingSpeaker final : Speaker {
    // Stops share one list with the sounds, so a test can check their order.
    static constexpr const char* silence = "(stop all)";

    void play(std::string_view sound) override {
        artwork::sound_file(sound);  // throws for a sound that was never made
        heard.emplace_back(sound);
    }
    void stop_all() override { heard.emplace_back(silence); }

    /// What was heard since the last call.
    std::vector<std::string> take() { return std::exchange(heard, {}); }
    int count(std::string_view sound) const { return static_cast<int>(std::ranges::count(heard, sound)); }

    std::vector<std::string> heard;
};

struct MemoryStorage final : Storage {
    // A name that was never written reads as an empty Object, which operator[] also stores.
    Object read(const std::string& name) override { return objects[name]; }
    void write(const std::string& name, const Object& object) override { objects[name] = object; }

    std::map<std::string, Object> objects;
};

struct MemoryKeychain final : Keychain {
    void read(std::function<void(const std::string&)> on_secret) override { reader = std::move(on_secret); }
    void write(const std::string& new_secret) override { secret = new_secret; }
    void erase() override { secret.reset(); }

    void answer_read() {
        // The callback is taken out before it runs, so it may start a new read. Without a secret
        // it is dropped uncalled.
        if (const auto waiting = std::exchange(reader, {}); waiting && secret) waiting(*secret);
    }

    std::optional<std::string> secret;
    std::function<void(const std::string&)> reader;
};

struct FakeDevice final : Device {
    void exit() override { exited = true; }
    void keep_awake() override {}
    void open_url(const std::string& url) override { opened_urls.push_back(url); }
    // The generator has its default seed, so each device repeats the same sequence. Dividing 32
    // bits by 2^32 keeps the result from 0 up to but below 1.
    double random_fraction() override { return random() / 0x1p32; }
    std::int64_t milliseconds_since_epoch() override { return 1'800'000'000'000; }

    bool exited = false;
    std::vector<std::string> opened_urls;
    std::mt19937 random;
};

}  // namespace quorvel::harness
