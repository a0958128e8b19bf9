#pragma once

#include <QHttpServer>
#include <QTcpServer>
#include <QTimer>
#include <map>

#include "host/text_socket.h"
#include "practice/server.h"

namespace quorvel::harness {

/// The practice server on all its ports, always drawing 7, with a record of what it was asked.
class WatchedServer {
public:
    static constexpr auto token = "the-one-secret-of-this-server";

    struct Exchange {
        std::string form;
        std::string answer;
    };

    WatchedServer();

    /// For the client's `--server`.
    QString address() const { return host_.toString() + ':' + QString::number(web_port_); }

    /// The clock stands here until the player enters a game, which keeps the wait for the result short.
    practice::Time standing_time{};
    std::map<std::string, std::vector<Exchange>> seen;  ///< by the last word of the path

private:
    practice::Time now() const;
    std::string answer(const QHttpServerRequest& request);
    void accept_socket();

    QHostAddress host_;
    int web_port_ = 0;
    QHttpServer http_;
    QTcpServer socket_listener_;
    std::unique_ptr<Socket> socket_;
    QTimer sender_;
    std::optional<std::chrono::steady_clock::time_point> entered_;
    practice::Server server_;
};

}  // namespace quorvel::harness
