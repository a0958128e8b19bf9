#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/node.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/text.h"
#include "platform/tween.h"

namespace quorvel {

/// One showing of a screen. It owns whatever is started for it: timers, tweens, frame steps, hooks, the
/// socket and the handlers of requests. Once another screen is shown none of that acts again, though the
/// handler that showed it runs to its end first.
class Visit : public Scheduler, public std::enable_shared_from_this<Visit> {
public:
    Visit(std::shared_ptr<Node> screen, Instant now) : Scheduler(now), screen_(std::move(screen)) {}
    ~Visit();

    Event<KeyEvent> key_down;
    Event<KeyEvent> key_up;
    Event<PointerEvent> released;  ///< the primary button, wherever it is let go
    Tweens tweens{*this};
    bool tab_moves_focus = true;

    Node& screen() const { return *screen_; }

    template <class Kind = Node>
    Kind& get(std::string_view path) const {
        return screen_->get<Kind>(path);
    }

    /// Makes an object that runs this screen; it lives as long as the visit.
    template <class Controller, class... Arguments>
    Controller& run(Arguments&&... arguments) {
        auto controller = std::make_shared<Controller>(std::forward<Arguments>(arguments)...);
        controllers_.push_back(controller);
        return *controller;
    }

    /// Wraps a callback for the outside world so that it acts only during this visit.
    template <class Callback>
    auto guard(Callback callback) {
        return [visit = weak_from_this(), callback = std::move(callback)](const auto&... arguments) {
            if (const auto alive = visit.lock(); alive && !alive->ended_) callback(arguments...);
        };
    }

    void connect(Sockets& sockets, const std::string& host, int port, Socket::Handlers handlers);
    void send(const std::string& message) { socket_->send(message); }
    void disconnect() { socket_.reset(); }

    /// Null gives the focus to the stage as a whole.
    void set_focus(TextInput* input) { focus_ = input; }

    /// A hidden input does not hold the focus.
    TextInput* focus() const { return focus_ != nullptr && focus_->shown() ? focus_ : nullptr; }

private:
    friend class Stage;

    bool wants_frames() const { return has_frame_steps() || screen_->animating(); }
    std::optional<Instant> next_due();
    void run_due(Instant due);
    void end();

    std::shared_ptr<Node> screen_;
    std::unique_ptr<Socket> socket_;
    TextInput* focus_ = nullptr;
    bool ended_ = false;
    std::vector<std::shared_ptr<void>> controllers_;
};

}  // namespace quorvel
