#pragma once

#include <QApplication>
#include <memory>

namespace quorvel::host {

/// Starts Qt on the user's display. Without one it ends the program, with one line that says so.
std::unique_ptr<QApplication> start_toolkit();

}  // namespace quorvel::host
