/*
 * Runs the real HTTP and socket client against servers on the loopback interface and checks what
 * its callers hear. Peer plays most of the servers: it records what comes in and sends bytes
 * written out by hand, so that a reply can be cut short, malformed or endless. The Networking
 * fixture holds the client, collects the outcome of a post, and lists a socket's events in heard.
 * Peer lives on the test's own event loop, so it acts only while a test waits, as it does in
 * eventually.
 */
#include "host/network.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <thread>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <unistd.h>

#include "host/practice_listeners.h"
#include "tests/host/waiting.h"

namespace quorvel::host {
namespace {

using Kind = HttpOutcome::Kind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using namespace std::string_literals;

// Peer replies once what it has received ends with exactly these bytes, so the client must also
// send the escapes unchanged.
const std::string form = "bet=10&password=p%2B%C3%A4";
// Headers alone; the tests append the chunks, each a size in hexadecimal, a line end, the data and
// another line end.
const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
// The largest HTTP body and the largest socket message that the tests expect to get through.
constexpr int mebibyte = 1 << 20;

std::string http_answer(const std::string& status_and_headers, const std::string& body) {
    return "HTTP/1.1 " + status_and_headers + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

/// Records all that reaches it. Given a reply, it sends that after each whole post and closes, or goes on
/// with `endless` for as long as it is read.
class Peer {
public:
    explicit Peer(std::optional<std::string> reply = {}, std::string endless = {})
        : reply_(std::move(reply)), endless_(std::move(endless)) {
        listener_.setProxy(QNetworkProxy::NoProxy);
        // No port is named, so the system picks a free one, which port() then reports.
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

    // False as long as no connection has come, so it cannot pass for a client that did not call.
    bool hung_up() const { return socket != nullptr && socket->state() == QAbstractSocket::UnconnectedState; }

    // The latest connection. It belongs to the listener, which deletes it when the Peer ends.
    QTcpSocket* socket = nullptr;
    std::string received;
    int connections = 0;
    int hang_ups = 0;

private:
    void accept() {
        socket = listener_.nextPendingConnection();
        ++connections;
        QObject::connect(socket, &QTcpSocket::disconnected, [this] { ++hang_ups; });
        QObject::connect(socket, &QTcpSocket::readyRead, [this, from = socket] {
            received += from->readAll().toStdString();
            // A post may come in several pieces, so the reply waits for the end of the form.
            if (!reply_ || !received.ends_with(form)) return;
            write(*reply_);
            // The close takes effect once the reply has been written out.
            if (endless_.empty()) from->disconnectFromHost();
        });
        QObject::connect(
            socket, &QTcpSocket::bytesWritten, socket,
            [this] {
                // At most about a quarter of a mebibyte waits to be sent, so an endless reply
                // grows as fast as the client reads and does not fill the memory. The bytes of the
                // reply itself set off the first refill, and the queued connection makes each
                // refill run from the event loop.
                while (!endless_.empty() && socket->isWritable() && socket->bytesToWrite() < mebibyte / 4) {
                    socket->write(endless_.data(), std::ssize(endless_));
                }
            },
            Qt::QueuedConnection);
    }

    std::optional<std::string> reply_;
    std::string endless_;
    // Declared last and so destroyed first, along with its sockets, while the fields that their
    // handlers use still exist.
    QTcpServer listener_;
};

class Networking : public testing::Test {
protected:
    static HttpOutcome post(Http& http, const std::string& url, const std::string& fields = form) {
        std::vector<HttpOutcome> outcomes;
        http.post(url, fields, [&](const HttpOutcome& outcome) { outcomes.push_back(outcome); });
        // An outcome must not come from within the post call itself.
        EXPECT_TRUE(outcomes.empty());
        EXPECT_TRUE(eventually([&] { return !outcomes.empty(); }));
        // Time for a second outcome to show itself, if there were one.
        QTest::qWait(50);
        EXPECT_EQ(outcomes.size(), 1);
        return outcomes.at(0);
    }

    void connect(int port) {
        heard.clear();
        socket = network.connect("127.0.0.1", port,
                                 {[this] { heard.emplace_back("connected"); },
                                  [this](const std::string& message) {
                                      // Lets a test end the socket from inside the socket's own
                                      // message handler.
                                      if (message == "leave") socket.reset();
                                      heard.push_back(message);
                                  },
                                  [this] { heard.emplace_back("lost"); }});
        EXPECT_TRUE(heard.empty());
    }

    void connect(Peer& peer) {
        connect(peer.port());
        // Waits for both ends, since the client may hear that it is connected before the Peer has
        // accepted and has a socket to write to.
        ASSERT_TRUE(eventually([&] { return peer.socket != nullptr && !heard.empty(); }));
    }

    bool hears(std::size_t count) {
        return eventually([&] { return heard.size() >= count; });
    }

    // Members are destroyed from last to first, so the network goes before the pump and the stage
    // beneath it.
    Stage stage;
    EventPump pump{stage};
    Network network{pump};
    std::unique_ptr<Socket> socket;
    std::vector<std::string> heard;
};

TEST_F(Networking, APostIsSeenOnceWhateverTheServerDoes) {
    Peer elsewhere;
    const std::string largest(mebibyte, 'x');
    // What counts is whether the reply came whole, not its status: a complete 401, 407 or 500 is
    // an answer with its body. Without a length or chunks, the close ends the body. A body of
    // 1,048,576 bytes is taken and one byte more is a network error, as is a reply cut before its
    // announced end.
    const struct {
        std::string reply;
        Kind kind;
        std::string body{};
    } cases[] = {
        {http_answer("200 OK", "{}"), Kind::answer, "{}"},
        {http_answer("500 Internal Server Error", "sorry"), Kind::answer, "sorry"},
        {http_answer("401 Unauthorized", "expired"), Kind::answer, "expired"},
        {http_answer("401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"a\"", "who"), Kind::answer, "who"},
        {http_answer("407 Proxy Authentication Required", "who"), Kind::answer, "who"},
        {"HTTP/1.1 500 Oops\r\n\r\nsorry", Kind::answer, "sorry"},
        {"HTTP/1.1 100 Continue\r\n\r\n" + chunked + "1\r\n{\r\n1\r\n}\r\n0\r\n\r\n", Kind::answer, "{}"},
        {http_answer("200 OK", largest), Kind::answer, largest},
        {http_answer("200 OK", largest + "x"), Kind::network_error},
        {http_answer("401 Unauthorized", largest + "x"), Kind::network_error},
        {"", Kind::network_error},
        {"HTTP/1.1 200 OK\r\nContent-Ty", Kind::network_error},
        {chunked + "2\r\n{}\r\n", Kind::network_error},
        {"HTTP/1.1 401 Unauthorized\r\nContent-Length: 9\r\n\r\ncut", Kind::network_error},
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
        // Compared outside EXPECT_EQ, which would print a mebibyte of text on a mismatch.
        EXPECT_TRUE(outcome.body == body);
        EXPECT_THAT(server.received, StartsWith("POST /api/bet?api_token=a%26b HTTP/1.1"));
        // The last "POST" is also the first, so the client did not send the bet again after an
        // error or a close.
        EXPECT_EQ(server.received.rfind("POST"), 0);
    }
    // The 307 reply pointed here, so no connection means that the redirect was not followed.
    EXPECT_EQ(elsewhere.socket, nullptr);
}

// Whether the close is seen before the body is a race, which many posts at once on busy cores bring out.
TEST_F(Networking, ABodyThatEndsByClosingIsTheAnswerHoweverSoonItComes) {
    constexpr int posts = 1000;
    constexpr int at_once = 50;
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, at_once);
    // The socket was bound to port 0, so the port that the system chose has to be read back.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

    // Every other post is left unread, so that closing resets its connection.
    const std::jthread server([listener] {
        const std::string reply = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n{}";
        std::array<char, 1000> request{};
        for (int served = 0, client; (client = accept(listener, nullptr, nullptr)) >= 0; ++served) {
            recv(client, request.data(), request.size(), served % 2 == 0 ? 0 : MSG_PEEK);
            // Without the flag, a client that has already gone would end the test program by a
            // signal.
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(client);
        }
        close(listener);
    });

    std::vector<std::string> bodies;
    for (int sent = 1; sent <= posts; ++sent) {
        network.post("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)), form,
                     [&](const HttpOutcome& outcome) { bodies.push_back(outcome.body); });
        // Waits after every fiftieth post until all so far have their outcome, so no more than
        // fifty are open at a time and the listener's backlog can hold them.
        if (sent % at_once == 0) eventually([&] { return std::ssize(bodies) == sent; });
    }
    // Makes the blocked accept return an error, which ends the server's loop; otherwise the
    // thread's destructor would wait for it forever.
    shutdown(listener, SHUT_RDWR);
    EXPECT_EQ(std::ranges::count(bodies, "{}"), posts);
}

TEST_F(Networking, AnEndlessReplyIsHungUpOnAtItsSizeOrTimeLimit) {
    // With an hour to spare, only a limit on size can end a post within the test. The second
    // client has half a second, for replies that go on in chunk extensions, blank lines or
    // trailers.
    Network patient(pump, 1h);
    Network impatient(pump, 500ms);
    const struct {
        Network& network;
        std::string opening, endless;
    } cases[] = {
        {patient, "HTTP/1.1 200 OK\r\n\r\n", "more"},
        {patient, "HTTP/1.1 401 Unauthorized\r\n\r\n", "more"},
        {patient, "HTTP/1.1 407 Proxy Authentication Required\r\n\r\n", "more"},
        {patient, "HTTP/1.1 200 OK\r\n", "More: headers\r\n"},
        {patient, "HTTP/1.1 ", "100 Continue\r\n\r\nHTTP/1.1 "},
        {impatient, chunked + "1;", "more"},
        {impatient, chunked, "\r\n"},
        {impatient, chunked + "0\r\n", "More: trailers\r\n"},
    };
    for (const auto& [client, opening, endless] : cases) {
        SCOPED_TRACE(opening + endless);
        const Peer server(opening, endless);
        EXPECT_EQ(post(client, server.url()).kind, Kind::network_error);
        // Reporting the error is not enough: the connection must be closed too, or the Peer would
        // go on sending.
        EXPECT_TRUE(eventually([&] { return server.hung_up(); }));
    }
}

TEST_F(Networking, WithAHundredRequestsUnansweredTheNextFailsUnsent) {
    const Peer silent;
    const Peer spared;
    Network patient(pump, 1h);
    // The Peer has no reply and the limit is an hour, so all hundred are still under way when the
    // next is posted.
    for (int sent = 0; sent < 100; ++sent) patient.post(silent.url(), form, [](const HttpOutcome&) {});
    EXPECT_EQ(post(patient, spared.url()).kind, Kind::network_error);
    // The refused post did not even open a connection.
    EXPECT_EQ(spared.socket, nullptr);
}

TEST_F(Networking, EndingTheNetworkHangsUpOnEveryRequestUnderWay) {
    Peer silent;
    {
        Network patient(pump, 1h);
        for (int sent = 0; sent < 20; ++sent) patient.post(silent.url(), form, [](const HttpOutcome&) {});
        // All twenty must have connected before the network ends, or the hang-ups counted below
        // could not reach twenty.
        ASSERT_TRUE(eventually([&] { return silent.connections == 20; }));
    }
    EXPECT_TRUE(eventually([&] { return silent.hang_ups == 20; }));
}

// Run in a process of its own, which gives up root first, since root may start threads past any limit.
TEST_F(Networking, ARequestWhoseThreadCannotStartFailsOnceAndGivesUpItsPlace) {
    // In this style the child process runs the test program afresh up to this test, instead of
    // carrying on from a fork of a program that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto post_under_a_process_limit = [this] {
        constexpr uid_t nobody = 65534;
        const Peer server(http_answer("200 OK", "{}"));
        // The group goes first, since a process that has given up root may no longer change it.
        if (getuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) {
            std::fputs("could not give up root\n", stderr);
        }
        rlimit usual{};
        getrlimit(RLIMIT_NPROC, &usual);
        // The limit counts a user's threads as well, so at 0 no new one can start. The hard limit
        // stays, so the usual one can be set back below.
        const rlimit none{0, usual.rlim_max};
        setrlimit(RLIMIT_NPROC, &none);
        std::vector<Kind> kinds;
        // As many as may be under way at once: if the failed ones kept their places, the later
        // post would be refused as well.
        for (int sent = 0; sent < 100; ++sent) {
            network.post(server.url(), form,
                         [&](const HttpOutcome& outcome) { kinds.push_back(outcome.kind); });
        }
        // Read before any waiting, so it is true only if an outcome came from within a post call.
        const bool any_at_once = !kinds.empty();
        eventually([&] { return kinds.size() >= 100; });
        QTest::qWait(50);
        setrlimit(RLIMIT_NPROC, &usual);
        std::optional<HttpOutcome> later;
        network.post(server.url(), form, [&](const HttpOutcome& outcome) { later = outcome; });
        eventually([&] { return later.has_value(); });
        std::fprintf(stderr, "%s%zu outcomes, %td network errors, then %s\n",
                     any_at_once ? "some at once, " : "", kinds.size(),
                     std::ranges::count(kinds, Kind::network_error),
                     later && later->kind == Kind::answer ? later->body.c_str() : "no answer");
        // Leaves at once, without destructors or exit handlers; the line printed above carries the
        // result to the parent.
        std::_Exit(0);
    };
    // The count must start a line, so the words "some at once" in front of it make the test fail.
    EXPECT_EXIT(post_under_a_process_limit(), testing::ExitedWithCode(0),
                "(^|\n)100 outcomes, 100 network errors, then \\{\\}\n");
}

TEST_F(Networking, ASilentOrAbsentServerIsANetworkError) {
    Network impatient(pump, 100ms);
    // The temporary Peer lives to the end of this statement, so it accepts the connection and
    // stays silent until the 100 ms are over.
    EXPECT_EQ(post(impatient, Peer().url()).kind, Kind::network_error);
    // Here the Peer is gone once its address has been taken, so nothing listens on that port any
    // more.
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
    // A zero byte ends each message on the wire; the s suffix keeps it in the literal.
    ASSERT_TRUE(eventually([&] { return server.received == "hello\0"s; }));

    // The packet ends between the two bytes of "ä", and the next one starts with the second.
    // Waiting for three events in between makes sure that the halves are read apart.
    server.write("one\0two\0th\xC3"s);
    ASSERT_TRUE(hears(3));
    server.write("\xA4\0last\0unfinished"s);
    server.socket->disconnectFromHost();
    // Six events are "connected", four messages and "lost"; "unfinished" has no zero byte behind
    // it and is dropped at the close.
    ASSERT_TRUE(hears(6));
    EXPECT_THAT(heard, ElementsAre("connected", "one", "two", "thä", "last", "lost"));
}

TEST_F(Networking, AnOversizeMessageLosesTheSocket) {
    Peer server;
    connect(server);
    // The first message has exactly the largest size and is heard. The second is one byte over and
    // loses the socket although its end has not come.
    server.write(std::string(mebibyte, 'x') + '\0' + std::string(mebibyte + 1, 'x'));
    ASSERT_TRUE(hears(3));
    EXPECT_EQ(heard[1].size(), mebibyte);
    EXPECT_EQ(heard[2], "lost");
}

TEST_F(Networking, AFloodOfMessagesLetsOtherEventsInAndIsHeardToItsEnd) {
    constexpr int messages = 3000;
    std::optional<std::size_t> heard_before_other_event;
    Peer server;
    connect(server);
    pump.on_change = [&] {
        // A timer of 0 ms stands for any other event: when it first runs after a message has been
        // heard, it notes how many events there were by then.
        QTimer::singleShot(0ms, server.socket, [&] {
            if (!heard_before_other_event && heard.size() > 1) heard_before_other_event = heard.size();
        });
    };
    // Each zero byte by itself is an empty message, so this is 3000 of them in one write.
    server.write(std::string(messages, '\0'));
    server.socket->disconnectFromHost();
    ASSERT_TRUE(eventually([&] { return heard.back() == "lost" && heard_before_other_event; }));
    // The function refers to this test's locals and must not outlive them.
    pump.on_change = {};
    // Under 300 events before the timer ran means that the flood was handed out in portions. All
    // of it still arrives: "connected", 3000 messages and "lost" make 3002.
    EXPECT_LT(heard_before_other_event, messages / 10);
    EXPECT_EQ(heard.size(), 1 + messages + 1);
}

TEST_F(Networking, NothingIsHeardAfterAHandlerEndsTheSocket) {
    Peer server;
    connect(server);
    // Both messages go out in one write, so "more" may already have been read when the handler for
    // "leave" ends the socket. Not even "lost" is heard after that.
    server.write("leave\0more\0"s);
    ASSERT_TRUE(eventually([&] { return server.hung_up(); }));
    EXPECT_THAT(heard, ElementsAre("connected", "leave"));
}

TEST_F(Networking, ThePracticeServerIsReachedOnAllItsPortsPastAProxy) {
    Peer proxy;
    // The proxy is named both to Qt and in the environment, and the variables that make exceptions
    // are removed, so a client that heeded either would show up at this Peer.
    QNetworkProxy::setApplicationProxy(
        {QNetworkProxy::HttpProxy, "127.0.0.1", static_cast<quint16>(proxy.port())});
    qputenv("http_proxy", "http://127.0.0.1:" + QByteArray::number(proxy.port()));
    qunsetenv("no_proxy");
    qunsetenv("NO_PROXY");
    const PracticeListeners practice;
    const std::string login = "http://127.0.0.1:" + std::to_string(practice.web_port()) + "/api/login?0.5";
    // The first login sets the password "a+b", written with an escaped plus. In the second a bare
    // "+" stands for a space, so "a b" is refused; the order of the two matters.
    EXPECT_THAT(post(network, login, "username=ann&password=a%2Bb").body, HasSubstr("api_token"));
    EXPECT_THAT(post(network, login, "username=ann&password=a+b").body, HasSubstr("false"));
    EXPECT_THAT(post(network, "http://127.0.0.1:" + std::to_string(practice.bet_port()) + "/index").body,
                StartsWith("{"));

    connect(practice.socket_port());
    ASSERT_TRUE(hears(1));
    socket->send(R"({"hello":"stranger"})");
    EXPECT_TRUE(eventually([&] { return heard.back() == "lost"; }));
    EXPECT_EQ(proxy.socket, nullptr);
    // The application proxy is shared by the whole program and would reach into later tests.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

}  // namespace
}  // namespace quorvel::host
