/*
 * Runs the practice server behind three TCP listeners on the loopback address: two take HTTP
 * posts, the third takes text sockets. Each request or socket message is handed to `server_`
 * together with the time since the start. After it, `send_outgoing` carries the messages that the
 * server has queued to their sockets and sets a single alarm for the next due time, so that the
 * server needs no timer for these.
 */
#include "host/practice_listeners.h"

#include <QNetworkProxy>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <stdexcept>

#include "host/text_socket.h"

namespace quorvel::host {
namespace {

// The bound itself is excluded: a count of 6 gives 0 to 5.
int draw(int count) {
    return QRandomGenerator::system()->bounded(count);
}

std::string new_secret() {
    std::array<quint32, 8> bits{};
    QRandomGenerator::system()->generate(bits.begin(), bits.end());
    // Eight numbers of 32 bits are 32 bytes, which become 64 hexadecimal digits.
    return QByteArray(reinterpret_cast<const char*>(bits.data()), sizeof bits).toHex().toStdString();
}

// Few rounds, since a login waits for them on the event thread and the digest never leaves the process.
std::string digest(std::string_view password, std::string_view salt) {
    constexpr int rounds = 10'000;
    constexpr int length = 32;
    // The result is 32 raw bytes, zero bytes possibly among them, so it must be handled by its
    // length and not as a C string.
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                              QByteArrayView(password).toByteArray(),
                                              QByteArrayView(salt).toByteArray(), rounds, length)
        .toStdString();
}

practice::Sources secure_sources() {
    return {.draw_result = [](std::string_view /*game_id*/, int count) { return draw(count); },
            .draw = draw,
            .new_secret = new_secret,
            .digest = digest};
}

void listen_on_loopback(QTcpServer& listener) {
    listener.setProxy(QNetworkProxy::NoProxy);
    if (listener.listen(QHostAddress(PracticeListeners::address))) return;
    throw std::runtime_error("the practice server cannot listen: " + listener.errorString().toStdString());
}

}  // namespace

PracticeListeners::PracticeListeners() : server_(secure_sources()) {
    // Making the HTTP server loads the TLS library, so it waits until the first screen is up. The ports are
    // taken now, and an early request waits in their queue.
    constexpr std::chrono::milliseconds time_to_show_first_screen{300};
    for (QTcpServer* listener : {&web_listener_, &bet_listener_}) {
        listen_on_loopback(*listener);
        listener->pauseAccepting();
    }
    // The listener is the timer's context, so the call is dropped if this object is destroyed
    // before the time is up.
    QTimer::singleShot(time_to_show_first_screen, &web_listener_, [this] { serve_posts(); });

    listen_on_loopback(socket_listener_);
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    QObject::connect(&socket_listener_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = socket_listener_.nextPendingConnection()) accept(*socket);
    });

    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { send_outgoing(); });
}

// Counted from construction on a steady clock, so a change of the system's time cannot move the
// due times. Rounding down keeps the result from running ahead of the real time.
practice::Time PracticeListeners::now() const {
    return std::chrono::floor<practice::Time>(std::chrono::steady_clock::now() - started_);
}

void PracticeListeners::serve_posts() {
    http_ = std::make_unique<QHttpServer>();
    // A QUrl argument matches the rest of the path, slashes included, so this one route takes
    // posts to any path.
    http_->route("/<arg>", QHttpServerRequest::Method::Post,
                 [this](const QUrl& /*path*/, const QHttpServerRequest& request) { return answer(request); });
    for (QTcpServer* listener : {&web_listener_, &bet_listener_}) {
        http_->bind(listener);
        listener->resumeAccepting();
    }
}

QHttpServerResponse PracticeListeners::answer(const QHttpServerRequest& request) {
    const QByteArray target = request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
    const std::string body = server_.answer(now(), target.toStdString(), request.body().toStdString());
    // The request may have queued messages or changed the next due time, so both are seen to
    // before the reply goes back.
    send_outgoing();
    return {"application/json", QByteArray::fromStdString(body)};
}

void PracticeListeners::accept(QTcpSocket& socket) {
    // Numbers are never used twice, so a late message for a lost connection cannot reach a newer
    // one.
    const Connection connection = ++last_connection_;
    Socket::Handlers handlers{
        .on_connected = [] {},
        .on_message =
            [this, connection](const std::string& message) { server_.receive(now(), connection, message); },
        .on_lost = [this, connection] { drop(connection); }};
    // The dispatcher follows each handler with `send_outgoing`, so replies leave in the same turn
    // as the message that caused them.
    sockets_[connection] =
        std::make_unique<TextSocket>(socket, std::move(handlers), [this](const Step& handler) {
            handler();
            send_outgoing();
        });
}

// May run inside a handler of the very socket that it erases; that works because the socket's
// receiver lives on until its connection is deleted.
void PracticeListeners::drop(Connection connection) {
    sockets_.erase(connection);
    server_.disconnect(connection);
}

void PracticeListeners::send_outgoing() {
    for (const auto& [connection, message] : server_.take_outgoing(now())) {
        // Its connection may have been dropped already, even earlier in this loop, and the lookup
        // below would then insert a null socket.
        if (!sockets_.contains(connection)) continue;
        // An entry without a message is the server's request to end the connection.
        if (message) {
            sockets_[connection]->send(*message);
        } else {
            drop(connection);
        }
    }
    if (const auto due = server_.next_due()) {
        // Something due at 1200 but seen at 1250 would give -50; zero makes the alarm ring on the
        // next turn of the event loop.
        alarm_.start(std::max(*due - now(), practice::Time::zero()));
    } else {
        alarm_.stop();
    }
}

}  // namespace quorvel::host
