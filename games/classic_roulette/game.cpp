#include "games/classic_roulette/game.h"

#include "games/classic_roulette/european_roulette.h"
#include "games/classic_roulette/fun_roulette.h"

namespace quorvel::classic_roulette {
namespace {

ClassicRoulette::Start read_start_answer(const Answer& answer, const Variant& variant) {
    std::vector<double> bet_array;
    for (const BetPosition& position : variant.table().positions())
        bet_array.push_back(answer[position.wire_key()].amount());
    return {
        .round = {.elapsed_seconds = answer["roulette_time"].elapsed_seconds(TimeFix::round_length),
                  .game_play = answer["game_play"].numeric().value_or(0),
                  .total_bet = answer["roulette_total_bet"].amount(),
                  .stakes = std::move(bet_array),
                  .won_amount = answer["roulette_won_amount"].amount(),
                  .history = History(answer["roulette_history"])},
        .win_position = answer["win_position"].whole_number(0, variant.round.highest_number),
        .bot_rotation_value = answer["bot_rotation_value"].numeric().value_or(0),
    };
}

template <class Roulette>
class ClassicGame final : public Game {
public:
    explicit ClassicGame(const Variant& variant) : variant_(variant) {}

    Launch launch() const override { return variant_.launch; }

    SetUp read_start(const Answer& answer) override {
        return [this, start = read_start_answer(answer, variant_)](const Context& context) {
            context.visit.run<Roulette>(context, time_fix_).initial_conditions(start);
        };
    }

    void reset() override { time_fix_ = 0; }

private:
    const Variant& variant_;
    int time_fix_ = 0;
};

}  // namespace

std::unique_ptr<Game> make_fun_roulette() {
    return std::make_unique<ClassicGame<FunRoulette>>(fun_variant);
}

std::unique_ptr<Game> make_european_roulette() {
    return std::make_unique<ClassicGame<EuropeanRoulette>>(european_variant);
}

}  // namespace quorvel::classic_roulette
