/*
 * Decodes a sound held in memory into 16-bit samples. libsndfile expects a file, so
 * `buffer_access` gives it callbacks that work on a QBuffer over the bytes, and `decode_sound`
 * opens, reads and closes the decoder through them.
 */
#include "host/sound_file.h"

#include <QBuffer>
#include <cassert>
#include <cstdio>

#include <sndfile.h>

namespace quorvel::host {
namespace {

QBuffer& as_buffer(void* buffer) {
    return *static_cast<QBuffer*>(buffer);
}

// Turns each kind of offset into one from the start: in 1000 bytes, -100 from the end becomes 900.
sf_count_t seek(sf_count_t offset, int whence, void* source) {
    QBuffer& buffer = as_buffer(source);
    if (whence == SEEK_CUR) offset += buffer.pos();
    if (whence == SEEK_END) offset += buffer.size();
    buffer.seek(offset);
    return buffer.pos();
}

SF_VIRTUAL_IO buffer_access() {
    return {.get_filelen = [](void* source) -> sf_count_t { return as_buffer(source).size(); },
            .seek = seek,
            .read = [](void* into, sf_count_t count, void* source) -> sf_count_t {
                return as_buffer(source).read(static_cast<char*>(into), count);
            },
            .write = nullptr,
            .tell = [](void* source) -> sf_count_t { return as_buffer(source).pos(); }};
}

}  // namespace

DecodedSound decode_sound(std::string_view file) {
    // Refers to the caller's bytes without copying them, so they must stay in place until this
    // function returns.
    QByteArray bytes = QByteArray::fromRawData(file.data(), std::ssize(file));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SF_VIRTUAL_IO access = buffer_access();
    SF_INFO format{};
    SNDFILE* decoder = sf_open_virtual(&access, SFM_READ, &format, &buffer);
    assert(decoder != nullptr && format.channels == 1);

    // With one channel a frame is a single sample, so the frame count serves as both the size and
    // the number to read.
    DecodedSound sound{std::vector<short>(format.frames), format.samplerate};
    sf_read_short(decoder, sound.samples.data(), format.frames);
    sf_close(decoder);
    return sound;
}

}  // namespace quorvel::host
