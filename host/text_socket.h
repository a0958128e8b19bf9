#pragma once

#include <QPointer>
#include <QTcpSocket>
#include <functional>
#include <memory>
#include <string>

#include "platform/scheduler.h"
#include "platform/services.h"

namespace quorvel::host {

/// Either end of a TCP connection on which every message ends with a zero byte.
class TextSocket : public Socket {
public:
    /// Calls a handler, with whatever must come before and after it.
    using Dispatcher = std::function<void(const Step&)>;

    /// Takes over `connection`; if its parent destroys it first, the socket falls silent.
    TextSocket(QTcpSocket& connection, Handlers handlers, Dispatcher dispatch);
    ~TextSocket() override;

    void send(const std::string& message) override;

private:
    class Receiver;

    QPointer<QTcpSocket> connection_;
    Receiver* receiver_;  // goes with the connection, so a running handler outlives this socket
};

}  // namespace quorvel::host
