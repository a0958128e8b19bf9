#pragma once

#include <QObject>
#include <chrono>
#include <string>

#include "host/event_pump.h"
#include "platform/services.h"

namespace quorvel::host {

/// The client's requests and sockets. Whatever comes back goes through the event pump.
class Network : public Http, public Sockets {
public:
    explicit Network(EventPump& pump, std::chrono::milliseconds answer_time_limit = 15s)
        : pump_(pump), answer_time_limit_(answer_time_limit) {}

    void post(const std::string& url, const std::string& form,
              std::function<void(const HttpOutcome&)> on_outcome) override;
    std::unique_ptr<Socket> connect(const std::string& host, int port, Socket::Handlers handlers) override;

private:
    EventPump& pump_;
    std::chrono::milliseconds answer_time_limit_;
    QObject under_way_;  // the parent of the open requests and connections
};

}  // namespace quorvel::host
