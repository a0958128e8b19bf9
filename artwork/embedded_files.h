#pragma once

#include <string>
#include <string_view>

#include "platform/drawing.h"

namespace quorvel::artwork {

/// A file of this folder, built into the program. Throws if there is none such.
std::string_view embedded_file(std::string_view path);

/// A hand-drawn picture such as "titli/lion", filling `box`.
inline Drawing picture(std::string_view name, Rect box) {
    return {std::string(embedded_file("pictures/" + std::string(name) + ".svg")), box};
}

/// A library sound as mono Ogg Vorbis.
inline std::string_view sound_file(std::string_view name) {
    return embedded_file("sounds/" + std::string(name) + ".ogg");
}

}  // namespace quorvel::artwork
