#include "games/wheel/games.h"

#include "games/wheel/fun_target.h"
#include "games/wheel/titli_sorat.h"

namespace quorvel::wheel {
namespace {

class FunTargetGame final : public Game {
public:
    Launch launch() const override { return FunTarget::launch; }

    SetUp read_start(const Answer& answer) override {
        return [start = FunTarget::read_start(answer)](const Context& context) {
            context.visit.run<FunTarget>(context, start);
        };
    }
};

class TitliSoratGame final : public Game {
public:
    Launch launch() const override { return TitliSorat::launch; }

    SetUp read_start(const Answer& answer) override {
        return [this, start = TitliSorat::read_start(answer)](const Context& context) {
            context.visit.run<TitliSorat>(context, coin_value_, start);
        };
    }

    void reset() override { coin_value_ = titli_coins.front(); }

private:
    int coin_value_ = titli_coins.front();
};

}  // namespace

std::unique_ptr<Game> make_fun_target() {
    return std::make_unique<FunTargetGame>();
}

std::unique_ptr<Game> make_titli_sorat() {
    return std::make_unique<TitliSoratGame>();
}

}  // namespace quorvel::wheel
