/*
 * Gives a practice server inside the process three ports, which can be read as soon as the
 * constructor returns, although posts are answered only after `serve_posts` has run.
 */
#pragma once

#include <QHttpServer>
#include <QTcpServer>
#include <QTimer>
#include <chrono>
#include <map>
#include <memory>

#include "platform/services.h"
#include "practice/server.h"

namespace quorvel::host {

/// Serves the practice server on free loopback ports. Throws std::runtime_error if it cannot listen.
class PracticeListeners {
public:
    static constexpr const char* address = "127.0.0.1";

    PracticeListeners();

    int web_port() const { return web_listener_.serverPort(); }
    int socket_port() const { return socket_listener_.serverPort(); }
    int bet_port() const { return bet_listener_.serverPort(); }

private:
    using Connection = practice::Server::Connection;

    practice::Time now() const;
    void serve_posts();
    QHttpServerResponse answer(const QHttpServerRequest& request);
    void accept(QTcpSocket& socket);
    void drop(Connection connection);
    void send_outgoing();

    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    practice::Server server_;
    // Binding makes this server the parent of both listeners below. Declared before them, it is
    // destroyed after them, and so never deletes them itself.
    std::unique_ptr<QHttpServer> http_;
    QTcpServer web_listener_;
    QTcpServer bet_listener_;
    QTcpServer socket_listener_;
    // Declared after `socket_listener_`, which is the parent of the connections, so the sockets
    // are closed while their connections still exist.
    std::map<Connection, std::unique_ptr<Socket>> sockets_;
    Connection last_connection_ = 0;
    QTimer alarm_;
};

}  // namespace quorvel::host
