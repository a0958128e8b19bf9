#include "host/text_socket.h"

#include <utility>

namespace quorvel::host {
namespace {

constexpr qsizetype longest_message = 1 << 20;

}  // namespace

class TextSocket::Receiver : public QObject {
public:
    Receiver(QTcpSocket& connection, Handlers handlers, Dispatcher dispatch)
        : QObject(&connection),
          connection_(connection),
          handlers_(std::move(handlers)),
          dispatch_(std::move(dispatch)) {
        connection.setReadBufferSize(longest_message);
        // Queued, since Qt may report from inside the very call that connects or sends.
        connect(
            &connection, &QTcpSocket::connected, this, [this] { report(handlers_.on_connected); },
            Qt::QueuedConnection);
        connect(&connection, &QTcpSocket::readyRead, this, &Receiver::read, Qt::QueuedConnection);
        connect(&connection, &QTcpSocket::errorOccurred, this, &Receiver::lose, Qt::QueuedConnection);
    }

    bool open() const { return open_; }

    void close() {
        open_ = false;
        connection_.abort();
    }

private:
    void read() {
        if (!open_) return;
        unfinished_ += connection_.readAll();
        while (open_) {
            const qsizetype end = unfinished_.indexOf('\0');
            if ((end < 0 ? unfinished_.size() : end) > longest_message) return lose();
            if (end < 0) return;
            const std::string message(unfinished_.constData(), end);
            unfinished_.remove(0, end + 1);
            report([&] { handlers_.on_message(message); });
        }
    }

    void lose() {
        report([this] {
            close();
            handlers_.on_lost();
        });
    }

    // The dispatcher may run timers first, and one of them may end this socket.
    void report(const Step& handler) {
        if (!open_) return;
        dispatch_([&] {
            if (open_) handler();
        });
    }

    QTcpSocket& connection_;
    Handlers handlers_;
    Dispatcher dispatch_;
    QByteArray unfinished_;
    bool open_ = true;
};

TextSocket::TextSocket(QTcpSocket& connection, Handlers handlers, Dispatcher dispatch)
    : connection_(&connection),
      receiver_(new Receiver(connection, std::move(handlers), std::move(dispatch))) {}

TextSocket::~TextSocket() {
    if (!connection_) return;
    receiver_->close();
    connection_->deleteLater();
}

void TextSocket::send(const std::string& message) {
    if (!connection_ || !receiver_->open()) return;
    connection_->write(message.c_str(), std::ssize(message) + 1);
    connection_->flush();
}

}  // namespace quorvel::host
