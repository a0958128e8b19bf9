#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quorvel {

/// A step to run on an event; it may ignore the event's details. Copies of a handler count as the same
/// handler, so one that is kept can be unhooked again.
template <class Details>
class Handler {
public:
    template <std::invocable<const Details&> Step>
    Handler(Step step) : step_(std::make_shared<const Function>(std::move(step))) {}

    template <std::invocable<> Step>
    Handler(Step step) : Handler([step = std::move(step)](const Details&) { step(); }) {}

    friend bool operator==(const Handler&, const Handler&) = default;

private:
    template <class>
    friend class Event;
    using Function = std::function<void(const Details&)>;

    std::shared_ptr<const Function> step_;
};

/// Something that happens, with the handlers hooked to it. Each runs once, in the order of hooking.
template <class Details>
class Event {
public:
    void hook(const Handler<Details>& handler) {
        if (!hooked(handler)) handlers_.push_back(handler);
    }
    void unhook(const Handler<Details>& handler) { std::erase(handlers_, handler); }
    void unhook_all() { handlers_.clear(); }

    /// A handler hooked meanwhile waits for the next event; one unhooked meanwhile no longer runs.
    void raise(const Details& details) const {
        for (const auto& handler : std::vector(handlers_)) {
            if (hooked(handler)) (*handler.step_)(details);
        }
    }

private:
    bool hooked(const Handler<Details>& handler) const {
        return std::ranges::find(handlers_, handler) != handlers_.end();
    }

    std::vector<Handler<Details>> handlers_;
};

}  // namespace quorvel
