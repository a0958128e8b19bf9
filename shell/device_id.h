#pragma once

#include <string>

#include "platform/services.h"

namespace quorvel {

/// The device id, made and stored the first time that it is asked for.
std::string read_lastlogin_remember_fn(Storage& storage, Device& device);

}  // namespace quorvel
