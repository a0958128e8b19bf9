#pragma once

#include <QNetworkProxy>
#include <QUrl>
#include <chrono>
#include <functional>

#include "platform/services.h"

namespace quorvel::host {

struct HttpPost {
    QUrl url;
    QByteArray form;
    QNetworkProxy proxy;
    std::chrono::milliseconds time_limit;
};

/// Sends a form once, on a connection of its own, and reports one outcome unless `owner` goes first.
void post_once(const HttpPost& post, QObject& owner, std::function<void(const HttpOutcome&)> on_outcome);

}  // namespace quorvel::host
