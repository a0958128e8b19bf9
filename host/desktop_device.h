/*
 * Declares the desktop's version of the client's device services.
 */
#pragma once

#include "platform/services.h"

namespace quorvel::host {

class DesktopDevice : public Device {
public:
    void exit() override;
    void keep_awake() override;
    void open_url(const std::string& url) override;
    double random_fraction() override;
    std::int64_t milliseconds_since_epoch() override;

private:
    // Set by the first `keep_awake` and never cleared.
    bool kept_awake_ = false;
};

}  // namespace quorvel::host
