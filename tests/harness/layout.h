#pragma once

#include <string>

#include "platform/services.h"

namespace quorvel::harness {

/// For each screen number, a stage point at which a press reaches each named object while it is shown.
/// An object that takes no presses, such as a text, is listed with its middle.
std::string layout_json(Artwork& artwork);

}  // namespace quorvel::harness
