#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"

namespace quorvel {

/// One look of a clip. The pose lets an animation move, turn or fade a picture without drawing it anew.
struct Look {
    Drawing drawing{};
    Point offset{};
    double rotation = 0;
    double zoom = 1;
    double alpha = 1;
    std::string label{};
};

/// A clip's looks, numbered from 1. Playing goes on from the last look to `loop_to`, or rests on the last
/// look if that is `loop_to` itself.
struct Reel {
    std::vector<Look> looks;
    int loop_to = 1;
};

/// An object that stands on one of its looks or plays them, one a frame. The look lies over the clip's own
/// drawing and under its children.
class Clip : public Node {
public:
    /// Clips that look alike share one reel.
    Clip(std::string name, std::shared_ptr<const Reel> reel);
    Clip(std::string name, Reel reel)
        : Clip(std::move(name), std::make_shared<const Reel>(std::move(reel))) {}

    int look() const { return look_; }
    int look_count() const { return static_cast<int>(reel_->looks.size()); }
    const Look& current_look() const { return reel_->looks[look_ - 1]; }
    bool playing() const { return playing_itself(); }

    /// Stops on a look; a number beyond the reel gives the nearest look.
    void show_look(int number);
    void show_look(std::string_view label);
    void play() { set_playing_itself(true); }
    void play_from(int number);
    void stop() { set_playing_itself(false); }

    /// Makes a child belong to some of the looks only.
    void show_only_on(Node& child, int first_look, int last_look);

private:
    struct Resident {
        Node* child;
        int first_look;
        int last_look;
    };

    void step_frame() override;
    void go_to(int number);

    std::shared_ptr<const Reel> reel_;
    std::vector<Resident> residents_;
    int look_ = 1;
};

}  // namespace quorvel
