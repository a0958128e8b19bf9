#include "host/network.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

#include "host/practice_listeners.h"
#include "tests/host/waiting.h"

namespace quorvel::host {
namespace {

using Kind = HttpOutcome::Kind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using namespace std::string_literals;

const std::string form = "bet=10&password=p%2B%C3%A4";
constexpr std::size_t mebibyte = 1 << 20;

std::string http_answer(const std::string& status_and_headers, const std::string& body) {
    return "HTTP/1.1 " + status_and_headers + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

/// Records all that reaches it. Given a reply, it sends that after each whole post and closes.
class Peer {
public:
    explicit Peer(std::optional<std::string> reply = {}) : reply_(std::move(reply)) {
        listener_.setProxy(QNetworkProxy::NoProxy);
        listener_.listen(QHostAddress::LocalHost);
        QObject::connect(&listener_, &QTcpServer::newConnection, [this] { accept(); });
    }

    int port() const { return listener_.serverPort(); }
    std::string url() const {
        return "http://127.0.0.1:" + std::to_string(port()) + "/api/bet?api_token=a%26b";
    }

    void write(const std::string& bytes) const {
        socket->write(QByteArray::fromStdString(bytes));
        socket->flush();
    }

    QTcpSocket* socket = nullptr;
    std::string received;

private:
    void accept() {
        socket = listener_.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, from = socket] {
            received += from->readAll().toStdString();
            if (!reply_ || !received.ends_with(form)) return;
            write(*reply_);
            from->disconnectFromHost();
        });
    }

    std::optional<std::string> reply_;
    QTcpServer listener_;
};

class Networking : public testing::Test {
protected:
    static HttpOutcome post(Http& http, const std::string& url, const std::string& fields = form) {
        std::vector<HttpOutcome> outcomes;
        http.post(url, fields, [&](const HttpOutcome& outcome) { outcomes.push_back(outcome); });
        EXPECT_TRUE(outcomes.empty());
        EXPECT_TRUE(eventually([&] { return !outcomes.empty(); }));
        QTest::qWait(50);
        EXPECT_EQ(outcomes.size(), 1);
        return outcomes.at(0);
    }

    void connect(int port) {
        heard.clear();
        socket = network.connect("127.0.0.1", port,
                                 {[this] { heard.emplace_back("connected"); },
                                  [this](const std::string& message) {
                                      if (message == "leave") socket.reset();
                                      heard.push_back(message);
                                  },
                                  [this] { heard.emplace_back("lost"); }});
        EXPECT_TRUE(heard.empty());
    }

    void connect(Peer& peer) {
        connect(peer.port());
        ASSERT_TRUE(eventually([&] { return peer.socket != nullptr && !heard.empty(); }));
    }

    bool hears(std::size_t count) {
        return eventually([&] { return heard.size() >= count; });
    }

    Stage stage;
    EventPump pump{stage};
    Network network{pump};
    std::unique_ptr<Socket> socket;
    std::vector<std::string> heard;
};

TEST_F(Networking, APostIsSeenOnceWhateverTheServerDoes) {
    Peer elsewhere;
    const std::string largest(mebibyte, 'x');
    const struct {
        std::string reply;
        Kind kind;
        std::string body{};
    } cases[] = {
        {http_answer("200 OK", "{}"), Kind::answer, "{}"},
        {http_answer("500 Internal Server Error", "sorry"), Kind::answer, "sorry"},
        {http_answer("401 Unauthorized", "expired"), Kind::answer, "expired"},
        {http_answer("401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"a\"", "who"), Kind::answer, "who"},
        {http_answer("200 OK", largest), Kind::answer, largest},
        {http_answer("200 OK", largest + "x"), Kind::network_error},
        {"", Kind::network_error},
        {"no web server\r\n\r\n", Kind::network_error},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", Kind::network_error},
        {"HTTP/1.1 500 Oops\r\nContent-Length: 9\r\n\r\ncut", Kind::network_error},
        {http_answer("307 Moved\r\nLocation: " + elsewhere.url(), ""), Kind::security_error},
    };
    for (const auto& [reply, kind, body] : cases) {
        SCOPED_TRACE(reply.substr(0, 70));
        const Peer server(reply);
        const HttpOutcome outcome = post(network, server.url());
        EXPECT_EQ(outcome.kind, kind);
        EXPECT_TRUE(outcome.body == body);
        EXPECT_THAT(server.received, StartsWith("POST /api/bet?api_token=a%26b HTTP/1.1"));
        EXPECT_EQ(server.received.rfind("POST"), 0);
    }
    EXPECT_EQ(elsewhere.socket, nullptr);
}

TEST_F(Networking, ASilentOrAbsentServerIsANetworkError) {
    Network impatient(pump, 100ms);
    EXPECT_EQ(post(impatient, Peer().url()).kind, Kind::network_error);
    const std::string closed_url = Peer().url();
    EXPECT_EQ(post(network, closed_url).kind, Kind::network_error);

    const int closed_port = Peer().port();
    connect(closed_port);
    ASSERT_TRUE(hears(1));
    EXPECT_THAT(heard, ElementsAre("lost"));
}

TEST_F(Networking, SocketMessagesArriveWholeHoweverThePacketsFall) {
    Peer server;
    connect(server);
    socket->send("hello");
    ASSERT_TRUE(eventually([&] { return server.received == "hello\0"s; }));

    server.write("one\0two\0th\xC3"s);
    ASSERT_TRUE(hears(3));
    server.write("\xA4\0last\0unfinished"s);
    server.socket->disconnectFromHost();
    ASSERT_TRUE(hears(6));
    EXPECT_THAT(heard, ElementsAre("connected", "one", "two", "thä", "last", "lost"));
}

TEST_F(Networking, AnOversizeMessageLosesTheSocket) {
    Peer server;
    connect(server);
    server.write(std::string(mebibyte, 'x') + '\0' + std::string(mebibyte + 1, 'x'));
    ASSERT_TRUE(hears(3));
    EXPECT_EQ(heard[1].size(), mebibyte);
    EXPECT_EQ(heard[2], "lost");
}

TEST_F(Networking, NothingIsHeardAfterAHandlerEndsTheSocket) {
    Peer server;
    connect(server);
    server.write("leave\0more\0"s);
    ASSERT_TRUE(eventually([&] { return server.socket->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_THAT(heard, ElementsAre("connected", "leave"));
}

TEST_F(Networking, ThePracticeServerIsReachedOnAllItsPortsPastAProxy) {
    Peer proxy;
    QNetworkProxy::setApplicationProxy(
        {QNetworkProxy::HttpProxy, "127.0.0.1", static_cast<quint16>(proxy.port())});
    const PracticeListeners practice;
    const std::string login = "http://127.0.0.1:" + std::to_string(practice.web_port()) + "/api/login?0.5";
    EXPECT_THAT(post(network, login, "username=ann&password=a%2Bb").body, HasSubstr("api_token"));
    EXPECT_THAT(post(network, login, "username=ann&password=a+b").body, HasSubstr("false"));
    EXPECT_THAT(post(network, "http://127.0.0.1:" + std::to_string(practice.bet_port()) + "/index").body,
                StartsWith("{"));

    connect(practice.socket_port());
    ASSERT_TRUE(hears(1));
    socket->send(R"({"hello":"stranger"})");
    EXPECT_TRUE(eventually([&] { return heard.back() == "lost"; }));
    EXPECT_EQ(proxy.socket, nullptr);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

}  // namespace
}  // namespace quorvel::host
