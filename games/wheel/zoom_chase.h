#pragma once

#include <functional>

#include "games/wheel/board.h"
#include "shell/context.h"

namespace quorvel::wheel {

/// Titli Sorat's stand-in for a wheel: the pictures pop in turn until the drawn one comes round.
class ZoomChase {
public:
    /// `stops_at` is asked from the second lap on, and ends the chase by saying yes. After three laps without
    /// that, `on_exhausted` runs.
    ZoomChase(const Context& context, const Board& board, std::function<bool(int picture)> stops_at,
              Step on_exhausted)
        : context_(context),
          board_(board),
          stops_at_(std::move(stops_at)),
          on_exhausted_(std::move(on_exhausted)) {}

    void start();

private:
    void each_pos_zoom_anim();
    void zoomIn_Tween_completed(Node& picture);

    const Context& context_;
    const Board& board_;
    std::function<bool(int)> stops_at_;
    Step on_exhausted_;
    Task steps_;
    int steps_taken_ = 0;
};

}  // namespace quorvel::wheel
