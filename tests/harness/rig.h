#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "artwork/library.h"
#include "platform/clip.h"
#include "shell/application.h"
#include "tests/harness/fake_services.h"
#include "tests/harness/network.h"

namespace quorvel::harness {

/// The real application with its real artwork in virtual time, and a player in front of it. Objects are named
/// by their paths, and the player reaches them as a finger would: a press lands on whatever lies on top.
class Rig {
public:
    Rig();
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;
    ~Rig();

    Stage stage;
    Network network{stage};
    RecordingSpeaker speaker;
    MemoryStorage storage;
    MemoryKeychain keychain;
    FakeDevice device;
    artwork::Library artwork{/*practice=*/true};

    /// Starts the client anew on the same device and server.
    void restart();

    // Time. The server's rounds all began at time 0.
    void wait(Duration duration) { wait_until(stage.now() + duration); }
    void wait_until(Instant time);
    void wait_frames(int count);

    /// Throws if the condition does not come to hold within the limit.
    void wait_for(const std::function<bool()>& condition, Duration limit = 5min);

    // The player's hands.
    void hover(std::string_view path) { stage.pointer_move(point_of(path)); }
    void press(std::string_view path);
    void release() { stage.pointer_release(pointer_, Button::primary); }
    void click(std::string_view path, int times = 1);
    void right_click(std::string_view path);
    void hit_key(int code);

    /// Clicks an input and replaces its text.
    void type(std::string_view path, std::string_view text);

    /// Logs in on the practice server, which opens an account of 10,000 points, and waits for the lobby.
    void log_in(std::string_view name = "Asha", std::string_view password = "open sesame");

    /// Logs in if need be, and enters a game on the practice server.
    void enter(std::string_view lobby_button);

    /// Logs in if need be, and gives a game's start request this answer. The network holds everything from
    /// then on.
    void enter_with(std::string_view lobby_button, const std::string& start_answer);

    /// The client's own figure, which a screen may not be showing yet.
    double game_balance() const { return application_->login().game_balance; }

    // The player's eyes.
    Screen screen() const { return application_->screen(); }

    template <class Kind = Node>
    Kind& get(std::string_view path) const {
        return stage.visit().get<Kind>(path);
    }
    std::string text(std::string_view path) const { return get<Text>(path).text; }
    int look(std::string_view path) const { return get<Clip>(path).look(); }
    bool playing(std::string_view path) const { return get<Clip>(path).playing(); }
    bool shown(std::string_view path) const { return get(path).shown(); }

    /// What the coin on a roulette position says; empty if there is no coin.
    std::string coin_text(std::string_view position) const;

    /// Where a press reaches an object; for one that is hidden or covered, its middle.
    Point point_of(std::string_view path) const;

private:
    void step_towards(Instant limit);

    std::optional<Application> application_;
    Point pointer_;
};

}  // namespace quorvel::harness
