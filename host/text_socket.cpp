/*
 * Cuts the bytes of a TCP connection into messages at each zero byte and reports them through the
 * dispatcher. Qt's signals for data and errors merely start `next_turn_`, and `read` does the work
 * when it fires, asking for another turn while anything is left. The receiver belongs to the
 * connection and may outlive its `TextSocket`; `open_` keeps it quiet from then on.
 */
#include "host/text_socket.h"

#include <QTimer>
#include <utility>

namespace quorvel::host {
namespace {

constexpr qsizetype longest_message = 1 << 20;

// Then the event loop gets its turn, so that no flood of messages can keep the player's presses waiting.
constexpr int messages_per_turn = 64;

}  // namespace

class TextSocket::Receiver : public QObject {
public:
    Receiver(QTcpSocket& connection, Handlers handlers, Dispatcher dispatch)
        : QObject(&connection),
          connection_(connection),
          handlers_(std::move(handlers)),
          dispatch_(std::move(dispatch)) {
        // Once this buffer is full Qt stops reading, and TCP holds the sender back.
        connection.setReadBufferSize(longest_message);
        next_turn_.setSingleShot(true);
        next_turn_.callOnTimeout([this] { report([this] { read(); }); });
        // Never at once, since Qt may report from inside the very call that connects or sends.
        connect(
            &connection, &QTcpSocket::connected, this, [this] { report(handlers_.on_connected); },
            Qt::QueuedConnection);
        connect(&connection, &QTcpSocket::readyRead, this, [this] { next_turn_.start(); });
        connect(&connection, &QTcpSocket::errorOccurred, this, [this] { next_turn_.start(); });
    }

    bool open() const { return open_; }

    void close() {
        open_ = false;
        connection_.abort();
    }

private:
    void read() {
        // Takes nothing new while a whole message still waits, so `unread_` cannot outgrow about
        // two of the longest messages.
        if (!unread_.contains('\0')) unread_ += connection_.readAll();
        for (int count = 0; count < messages_per_turn && open_; ++count) {
            const qsizetype end = unread_.indexOf('\0');
            // Counts an unfinished message too, so a sender that never ends one is cut off.
            if ((end < 0 ? unread_.size() : end) > longest_message) return lose();
            if (end < 0) break;
            const std::string message(unread_.constData(), end);
            // Removed before the handler runs, so the buffer is already consistent if the handler
            // closes the socket.
            unread_.remove(0, end + 1);
            handlers_.on_message(message);
        }
        if (!open_) return;
        if (unread_.contains('\0') || connection_.bytesAvailable() > 0) return next_turn_.start();
        // Checked last, so messages that came before the end are still delivered; an unfinished
        // one is dropped.
        if (connection_.state() != QTcpSocket::ConnectedState) lose();
    }

    void lose() {
        // Closing first means that nothing more is reported after `on_lost`.
        close();
        handlers_.on_lost();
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
    QTimer next_turn_;
    QByteArray unread_;
    bool open_ = true;
};

TextSocket::TextSocket(QTcpSocket& connection, Handlers handlers, Dispatcher dispatch)
    : connection_(&connection),
      receiver_(new Receiver(connection, std::move(handlers), std::move(dispatch))) {}

TextSocket::~TextSocket() {
    // The receiver went with the connection, so `receiver_` may be used only while this pointer is
    // set.
    if (!connection_) return;
    receiver_->close();
    // Deleted later, since one of the receiver's handlers may be running right now.
    connection_->deleteLater();
}

void TextSocket::send(const std::string& message) {
    if (!connection_ || !receiver_->open()) return;
    // The extra byte is the string's own closing zero: "hi" goes out as three bytes. A zero inside
    // the message would split it at the other end.
    connection_->write(message.c_str(), std::ssize(message) + 1);
    connection_->flush();
}

}  // namespace quorvel::host
