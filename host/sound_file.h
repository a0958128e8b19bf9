#pragma once

#include <string_view>
#include <vector>

namespace quorvel::host {

struct DecodedSound {
    std::vector<short> samples;
    int rate = 0;
};

/// Decodes one of the program's own mono Ogg Vorbis files.
DecodedSound decode_sound(std::string_view file);

}  // namespace quorvel::host
