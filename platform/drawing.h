#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/geometry.h"

namespace quorvel {

struct Colour {
    std::uint32_t rgb = 0;

    friend bool operator==(Colour, Colour) = default;
};

/// An SVG Tiny picture, and the box around its object's origin that its view box fills. Cheap to copy.
class Drawing {
public:
    Drawing() = default;
    Drawing(std::string svg, Rect box)
        : svg_(std::make_shared<const std::string>(std::move(svg))),
          box_(box),
          fingerprint_(std::hash<std::string>{}(*svg_)) {}

    explicit operator bool() const { return svg_ != nullptr; }
    const std::string& svg() const { return *svg_; }
    Rect box() const { return box_; }

    /// Equal for equal pictures, so that the host keeps one bitmap for them all.
    std::size_t fingerprint() const { return fingerprint_; }

private:
    std::shared_ptr<const std::string> svg_;
    Rect box_;
    std::size_t fingerprint_ = 0;
};

}  // namespace quorvel
