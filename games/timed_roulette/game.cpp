/*
 * Plugs the green and the blue roulette into the shell as one class with two variants. The shell
 * takes the launch data, then hands over the start answer; read_start returns a step that builds
 * TimedRoulette and starts it on the round.
 */
#include "games/timed_roulette/game.h"

#include "games/timed_roulette/timed_roulette.h"

namespace quorvel::timed_roulette {
namespace {

class TimedGame final : public Game {
public:
    TimedGame(Screen screen, std::string_view lobby_button, const TimedVariant& variant)
        : launch_{.screen = screen,
                  .lobby_button = lobby_button,
                  .game_id = variant.game_id,
                  .unreadable_start_logs_out = true},
          variant_(variant) {}

    Launch launch() const override { return launch_; }

    SetUp read_start(const Answer& answer) override {
        // Checked along with the other fields before the step is returned, so an unreadable answer
        // throws before the game is built.
        if (!answer["history"].is_list()) throw Unreadable{};
        // The step owns the parsed values but points back to this object, which must outlive it.
        return [this, round = read_round(answer, variant_),
                winNo = read_held_result(answer)](const Context& context) {
            context.visit.run<TimedRoulette>(context, variant_).initialLoading_fn(round, winNo);
        };
    }

private:
    Launch launch_;
    const TimedVariant& variant_;
};

}  // namespace

std::unique_ptr<Game> make_green_roulette() {
    return std::make_unique<TimedGame>(Screen::green_roulette, "greenRoulette_icon", green_roulette);
}

std::unique_ptr<Game> make_blue_roulette() {
    return std::make_unique<TimedGame>(Screen::blue_roulette, "blueRoulette_icon", blue_roulette);
}

}  // namespace quorvel::timed_roulette
