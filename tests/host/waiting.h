#pragma once

#include <QTest>
#include <functional>

namespace quorvel::host {

/// Runs the event loop until the condition holds; the limit only keeps a failing test from hanging.
inline bool eventually(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 30'000);
}

}  // namespace quorvel::host
