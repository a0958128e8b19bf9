#pragma once

#include <functional>
#include <map>
#include <string>

#include "tests/harness/rig.h"

namespace quorvel::gallery {

/// Takes a picture of the screen as it stands, named "<script>_<scene>".
using Shoot = std::function<void(const std::string& scene)>;

/// A scripted stretch of play on a fresh client. Defining one adds it to the gallery.
struct Script {
    using Play = void (*)(harness::Rig& rig, const Shoot& shoot);

    Script(const std::string& name, Play play) { all()[name] = play; }

    static std::map<std::string, Play>& all() {
        static std::map<std::string, Play> scripts;
        return scripts;
    }
};

}  // namespace quorvel::gallery
