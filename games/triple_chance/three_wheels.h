#pragma once

#include <array>

#include "games/triple_chance/wire.h"
#include "platform/clip.h"
#include "shell/context.h"

namespace quorvel::triple_chance {

/// The hundreds, tens and units wheel, and the displays on them that show a result.
class ThreeWheels {
public:
    explicit ThreeWheels(const Context& context);

    bool turning() const { return motion_.running(); }
    bool spinning_to_result() const { return turning() && !free_; }

    /// Unless they are turning.
    void rest_on(const Digits& digits) const;

    /// Turns without end, while the result is awaited.
    void spin_freely();

    /// The wheels stop one after the other, hundreds first; `on_stop` follows the last.
    void rotate_wheel_fn(const AngleNo& result, Step on_stop);
    void stand_still();
    void hide_panels() const;

private:
    struct Wheel {
        Node& face;
        Node& panel;
        Text& digit;
        Task panel_delay{};
    };

    void begin_turning(bool free);
    void spin_step(int frame);
    void stop_wheel(int index);
    void bring_up_panel(int index);
    void show_result() const;

    const Context& context_;
    Node& screen_ = context_.visit.screen();
    Clip& inner_rotating_wheel_ = screen_.get<Clip>("inner_rotating_wheel");
    Clip& winGlow90_ = screen_.get<Clip>("winGlow90");
    Clip& tripleCenter_ = screen_.get<Clip>("tripleCenter");
    Text& main_txt_ = screen_.get<Text>("main_txt");
    std::array<Wheel, 3> wheels_;

    Task motion_;
    bool free_ = false;
    Digits digits_{};
    double center_position_ = 1;
    Step on_stop_;
};

}  // namespace quorvel::triple_chance
