#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <string>

#include "platform/services.h"

namespace quorvel::host {

struct HttpPost {
    std::string url;
    std::string form;
    bool bypasses_proxy;
    std::chrono::milliseconds time_limit;
};

/// Sends a form once, on a connection and a thread of its own, and reports one outcome unless `owner` goes
/// first. Returns false, having reported nothing, if no thread could be started.
[[nodiscard]] bool post_once(HttpPost post, QObject& owner,
                             std::function<void(const HttpOutcome&)> on_outcome);

}  // namespace quorvel::host
