#include "games/triple_chance/game.h"

#include "games/triple_chance/triple_chance.h"

namespace quorvel::triple_chance {
namespace {

/// It has no start request: its screen asks for what it needs.
class TripleChanceGame final : public Game {
public:
    Launch launch() const override {
        return {.screen = Screen::triple_chance, .lobby_button = "Pellam_TripleChance"};
    }

    SetUp read_start(const Answer& /*answer*/) override {
        return [this](const Context& context) { context.visit.run<TripleChance>(context, uniqid_); };
    }

private:
    std::optional<double> uniqid_;
};

}  // namespace

std::unique_ptr<Game> make_triple_chance() {
    return std::make_unique<TripleChanceGame>();
}

}  // namespace quorvel::triple_chance
