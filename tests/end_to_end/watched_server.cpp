/*
 * Lets a client under test talk to an in-process practice server while its web exchanges are
 * recorded. Each web request goes through answer(), which asks the server and files form and reply
 * under the path's last word. Socket text goes through accept_socket(), whose timer collects what
 * the server has to send. Both take their time from now(), which stands still until a start or
 * init request.
 */
#include "tests/end_to_end/watched_server.h"

#include <QCoreApplication>
#include <QNetworkProxyFactory>

#include "shell/server_settings.h"

namespace quorvel::harness {
namespace {

constexpr practice::Server::Connection only_connection = 1;

// Triple Chance's ports are fixed, so each test program listens on a loopback address of its own.
QHostAddress own_loopback_address() {
    constexpr quint32 first = 0x7F01'0000;  // 127.1.0.0
    return QHostAddress(first + static_cast<quint32>(QCoreApplication::applicationPid()));
}

}  // namespace

WatchedServer::WatchedServer()
    : host_(own_loopback_address()),
      server_({
          .draw_result = [](std::string_view, int) { return 7; },
          .draw = [](int) { return 0; },
          .new_secret = [] { return token; },
          .digest = [](std::string_view text, std::string_view) { return std::string(text); },
      }) {
    const ServerSettings usual;
    // This holds for the whole process and keeps loopback requests away from a system proxy.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    web_port_ = http_.listen(host_);
    if (http_.listen(host_, usual.tpl_express_port) == 0 || !socket_listener_.listen(host_, usual.tpl_port)) {
        throw std::runtime_error("Triple Chance's ports are taken");
    }
    http_.route("/<arg>", [this](const QUrl& /*path*/, const QHttpServerRequest& request) {
        return QByteArray::fromStdString(answer(request));
    });
    QObject::connect(&socket_listener_, &QTcpServer::newConnection, [this] { accept_socket(); });
}

// Before entry value_or() yields `present` itself, so the difference is zero and standing_time
// comes back unchanged.
practice::Time WatchedServer::now() const {
    const auto present = std::chrono::steady_clock::now();
    return standing_time + std::chrono::floor<practice::Time>(present - entered_.value_or(present));
}

std::string WatchedServer::answer(const QHttpServerRequest& request) {
    const std::string operation = request.url().fileName().toStdString();
    // Only the first entry sets the start; setting it again on a later one would turn the clock
    // back.
    if (!entered_ && (operation == "start" || operation == "init")) {
        entered_ = std::chrono::steady_clock::now();
    }
    const std::string form = request.body().toStdString();
    const std::string target =
        request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority).toStdString();
    return seen[operation].emplace_back(Exchange{form, server_.answer(now(), target, form)}).answer;
}

void WatchedServer::accept_socket() {
    socket_ = std::make_unique<host::TextSocket>(
        *socket_listener_.nextPendingConnection(),
        Socket::Handlers{
            .on_connected = [] {},
            .on_message = [this](const auto& text) { server_.receive(now(), only_connection, text); },
            .on_lost = [this] { server_.disconnect(only_connection); }},
        [](const Step& handler) { handler(); });
    // The server is not asked to push: its queue is emptied on each 20 ms tick, stamped with the
    // time of that tick.
    sender_.callOnTimeout([this] {
        for (const auto& outgoing : server_.take_outgoing(now())) socket_->send(outgoing.message.value());
    });
    sender_.start(20ms);
}

}  // namespace quorvel::harness
