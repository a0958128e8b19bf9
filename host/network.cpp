#include "host/network.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QTimer>
#include <QUrl>

#include "host/http_post.h"
#include "host/text_socket.h"

namespace quorvel::host {
namespace {

// A socket message can call for a request, and a flood of them must not use up the memory.
constexpr qsizetype most_under_way = 100;

// A proxy could not reach this machine's own ports, and has no business seeing a practice password.
bool bypasses_proxy(const QString& host) {
    return host.compare("localhost", Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

}  // namespace

void Network::post(const std::string& url, const std::string& form,
                   std::function<void(const HttpOutcome&)> on_outcome) {
    const auto report = [this, on_outcome = std::move(on_outcome)](const HttpOutcome& outcome) {
        pump_.deliver([&] { on_outcome(outcome); });
    };
    const bool bypasses = bypasses_proxy(QUrl(QString::fromStdString(url)).host());
    if (under_way_.children().size() >= most_under_way ||
        !post_once({url, form, bypasses, answer_time_limit_}, under_way_, report)) {
        QTimer::singleShot(0ms, &under_way_, [report] { report({HttpOutcome::Kind::network_error}); });
    }
}

std::unique_ptr<Socket> Network::connect(const std::string& host, int port, Socket::Handlers handlers) {
    auto* connection = new QTcpSocket(&under_way_);
    auto socket = std::make_unique<TextSocket>(*connection, std::move(handlers),
                                               [this](const Step& handler) { pump_.deliver(handler); });
    const QString name = QString::fromStdString(host);
    if (bypasses_proxy(name)) connection->setProxy(QNetworkProxy::NoProxy);
    connection->connectToHost(name, port);
    return socket;
}

}  // namespace quorvel::host
