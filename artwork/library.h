#pragma once

#include "artwork/embedded_files.h"
#include "platform/services.h"

namespace quorvel::artwork {

class Library final : public Artwork {
public:
    /// On the practice server the login screen says how to get an account.
    explicit Library(bool practice) : practice_(practice) {}

    std::shared_ptr<Node> screen(Screen screen) override;
    std::shared_ptr<Node> library_clip(std::string_view name) override;

private:
    bool practice_;
};

}  // namespace quorvel::artwork
