/*
 * Gives the drawing code its colours and text styles as compile-time constants, with small
 * constexpr functions that derive more from them. Lighter and darker shades come from one mixing
 * function, which moves a base colour towards white or black channel by channel. The style helpers
 * take a style by value and return the changed copy, so calls can be nested and the shared
 * constants stay as they are.
 */
#pragma once

#include "platform/text.h"

namespace quorvel::artwork {

namespace colour {
inline constexpr Colour white{0xFFFFFF};
inline constexpr Colour black{0x000000};
inline constexpr Colour ivory{0xFBF3DC};
inline constexpr Colour muted{0xCDC3A8};
inline constexpr Colour ink{0x1C1408};
inline constexpr Colour night{0x0B0D12};

inline constexpr Colour brass_shine{0xFFF3C4};
inline constexpr Colour brass_light{0xE8C468};
inline constexpr Colour brass{0xB8862B};
inline constexpr Colour brass_dark{0x6E4A12};
inline constexpr Colour glow{0xFFE27A};

inline constexpr Colour wood_light{0x8F4F24};
inline constexpr Colour wood{0x5E2F14};
inline constexpr Colour wood_dark{0x2C1407};

inline constexpr Colour pocket_red{0xC21F2B};
inline constexpr Colour pocket_black{0x17181D};
inline constexpr Colour pocket_green{0x12924A};
inline constexpr Colour alarm{0xFF4632};
}  // namespace colour

/// `amount` runs from 0, all of `from`, to 1, all of `to`.
constexpr Colour mixed(Colour from, Colour to, double amount) {
    Colour result;
    for (const int shift : {16, 8, 0}) {
        // The shift binds tighter than the mask, so each term picks one byte of its colour, and
        // the cast below drops the fraction. Half way from 0x1F3A5C to black, the channels 31, 58
        // and 92 become 15, 29 and 46, which is 0x0F1D2E. Nothing is clamped, so `amount` has to
        // stay within 0 to 1 for a channel to stay within its byte.
        const double channel = (from.rgb >> shift & 0xFF) * (1 - amount) + (to.rgb >> shift & 0xFF) * amount;
        result.rgb |= static_cast<std::uint32_t>(channel) << shift;
    }
    return result;
}
constexpr Colour lighter(Colour base, double amount) {
    return mixed(base, colour::white, amount);
}
constexpr Colour darker(Colour base, double amount) {
    return mixed(base, colour::black, amount);
}

/// Each screen's own colour, as its felt shows it under the lamp.
namespace felt {
inline constexpr Colour house{0x1F3A5C};
inline constexpr Colour fun_roulette{0x8C1C33};
inline constexpr Colour european_roulette{0x0F6A6E};
inline constexpr Colour green_roulette{0x17803F};
inline constexpr Colour blue_roulette{0x1D4FB0};
inline constexpr Colour fun_target{0x5A2A9C};
inline constexpr Colour titli_sorat{0xB4551A};
inline constexpr Colour triple_chance{0x86205F};
}  // namespace felt

/// The one type scale. A text in a box too narrow for it shrinks as far as a caption, and no further.
namespace type {
// Takes its size from the platform's constant instead of a number of its own, so the two cannot
// drift apart.
inline constexpr TextStyle caption{.size = legible_size, .colour = colour::brass_light};
inline constexpr TextStyle body{.size = 17, .colour = colour::ivory, .bold = false};
inline constexpr TextStyle label{.size = 19, .colour = colour::ivory};
inline constexpr TextStyle figure{.size = 26, .colour = colour::ivory};
inline constexpr TextStyle heading{.size = 32, .colour = colour::brass_light, .typeface = Typeface::serif};
inline constexpr TextStyle display{.size = 46, .colour = colour::ivory};
}  // namespace type

constexpr TextStyle coloured(TextStyle style, Colour colour) {
    style.colour = colour;
    return style;
}
constexpr TextStyle aligned(TextStyle style, Align align) {
    style.align = align;
    return style;
}
constexpr TextStyle sized(TextStyle style, double size) {
    style.size = size;
    return style;
}
constexpr TextStyle wrapping(TextStyle style) {
    style.wraps = true;
    return style;
}

}  // namespace quorvel::artwork
