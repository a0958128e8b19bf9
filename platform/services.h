#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/node.h"

// What a host provides. All of it runs on the one event thread, and no call calls back before it returns.

namespace quorvel {

struct HttpOutcome {
    enum class Kind { answer, network_error, security_error };

    Kind kind = Kind::answer;
    std::string body{};
};

class Http {
public:
    virtual ~Http() = default;

    /// Sends an encoded form exactly once and reports exactly one outcome. A body that arrives is the answer,
    /// whatever its status code.
    virtual void post(const std::string& url, const std::string& form,
                      std::function<void(const HttpOutcome&)> on_outcome) = 0;
};

/// A connection that carries whole texts. Destroying it ends it in any state, also from inside one of its
/// handlers, and no handler runs after that.
class Socket {
public:
    struct Handlers {
        std::function<void()> on_connected;
        std::function<void(const std::string&)> on_message;
        std::function<void()> on_lost;  ///< refused, failed, or closed by the server
    };

    virtual ~Socket() = default;
    virtual void send(const std::string& message) = 0;
};

class Sockets {
public:
    virtual ~Sockets() = default;
    virtual std::unique_ptr<Socket> connect(const std::string& host, int port, Socket::Handlers handlers) = 0;
};

class Speaker {
public:
    virtual ~Speaker() = default;

    /// Plays a library sound from its start, over whatever is playing, the same sound included.
    virtual void play(std::string_view sound) = 0;
    virtual void stop_all() = 0;
};

class Storage {
public:
    using Object = std::map<std::string, std::string>;

    virtual ~Storage() = default;

    /// A missing or damaged object reads as empty.
    virtual Object read(const std::string& name) = 0;
    virtual void write(const std::string& name, const Object& object) = 0;
};

/// The system's protected storage, for one secret. It may be slow or absent, so nothing waits for it.
class Keychain {
public:
    virtual ~Keychain() = default;

    /// Calls back only if there is a secret.
    virtual void read(std::function<void(const std::string&)> on_secret) = 0;
    virtual void write(const std::string& secret) = 0;
    virtual void erase() = 0;
};

class Device {
public:
    virtual ~Device() = default;

    virtual void exit() = 0;
    virtual void keep_awake() = 0;
    virtual void open_url(const std::string& url) = 0;

    /// From 0 up to, but not including, 1.
    virtual double random_fraction() = 0;
    virtual std::int64_t milliseconds_since_epoch() = 0;

    int random_below(int limit) { return static_cast<int>(random_fraction() * limit); }
};

enum class Screen {
    login = 1,
    lobby,
    fun_roulette,
    fun_target,
    european_roulette,
    green_roulette,
    blue_roulette,
    titli_sorat,
    triple_chance,
};

/// The pictures. The code knows them only by the names of their objects.
class Artwork {
public:
    virtual ~Artwork() = default;

    /// A screen's objects in their entry layout.
    virtual std::shared_ptr<Node> screen(Screen screen) = 0;

    /// A new instance of a library clip, such as the coin on a bet position.
    virtual std::shared_ptr<Node> library_clip(std::string_view name) = 0;
};

struct Platform {
    Http& http;
    Sockets& sockets;
    Speaker& speaker;
    Storage& storage;
    Keychain& keychain;
    Device& device;
    Artwork& artwork;
};

}  // namespace quorvel
