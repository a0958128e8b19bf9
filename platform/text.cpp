/*
 * Gives a text input a touch area larger than its box and filters what the player types.
 */
#include "platform/text.h"

namespace quorvel {
namespace {

constexpr double touch_margin = 10;

bool starts_character(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

TextInput::TextInput(std::string name, Rect box, TextStyle style) : Text(std::move(name), box, style) {
    hit_area = box.grown(touch_margin);
}

void TextInput::edit(std::string_view edited) {
    std::string kept;
    std::size_t length = 0;
    for (const char byte : edited) {
        if (digits_only && (byte < '0' || byte > '9')) continue;
        // Counts only bytes that begin a UTF-8 character, so the cut splits none: a max_length of
        // 2 keeps all three bytes of "aé".
        if (starts_character(byte) && ++length > max_length && max_length > 0) break;
        kept += byte;
    }
    text = std::move(kept);
}

}  // namespace quorvel
