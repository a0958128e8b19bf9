#pragma once

#include <QObject>

#include "host/event_pump.h"
#include "platform/services.h"

namespace quorvel::host {

/// The desktop's keychain, and no other place. QtKeychain runs its jobs one by one in the order of their
/// start; on a machine without a keychain they fail or never finish.
class SystemKeychain : public Keychain {
public:
    explicit SystemKeychain(EventPump& pump) : pump_(pump) {}

    void read(std::function<void(const std::string&)> on_secret) override;
    void write(const std::string& secret) override;
    void erase() override;

private:
    EventPump& pump_;
    QObject jobs_;  // the parent of the unfinished ones
};

}  // namespace quorvel::host
