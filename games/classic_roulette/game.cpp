/*
 * Turns a start answer into a running roulette. read_start parses the answer at once and returns a
 * step that, given a context, builds the table in the visit and hands it the parsed start.
 */
#include "games/classic_roulette/game.h"

#include "games/classic_roulette/european_roulette.h"
#include "games/classic_roulette/fun_roulette.h"

namespace quorvel::classic_roulette {
namespace {

ClassicRoulette::Start read_start_answer(const Answer& answer, const Variant& variant) {
    std::vector<std::string> stake_keys;
    for (const BetPosition& position : variant.table().positions()) stake_keys.push_back(position.wire_key());
    return {.round = read_running_round(answer, "roulette_", stake_keys, variant.round.highest_number),
            .bot_rotation_value = answer["bot_rotation_value"].numeric().value_or(0)};
}

// Roulette's constructor names its own variant, so the one passed in here must be the same, or the
// start would be read by the wrong table's keys.
template <class Roulette>
class ClassicGame final : public Game {
public:
    explicit ClassicGame(const Variant& variant) : variant_(variant) {}

    Launch launch() const override { return variant_.launch; }

    SetUp read_start(const Answer& answer) override {
        return [start = read_start_answer(answer, variant_)](const Context& context) {
            context.visit.run<Roulette>(context).initial_conditions(start);
        };
    }

private:
    const Variant& variant_;
};

}  // namespace

std::unique_ptr<Game> make_fun_roulette() {
    return std::make_unique<ClassicGame<FunRoulette>>(fun_variant);
}

std::unique_ptr<Game> make_european_roulette() {
    return std::make_unique<ClassicGame<EuropeanRoulette>>(european_variant);
}

}  // namespace quorvel::classic_roulette
