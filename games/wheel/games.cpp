#include "games/wheel/games.h"

#include "games/wheel/fun_target.h"
#include "games/wheel/titli_sorat.h"

namespace quorvel::wheel {
namespace {

/// Nothing of a wheel game outlives a visit but what its screen says that it keeps.
template <class Controller>
class WheelGame final : public Game {
public:
    Launch launch() const override { return Controller::launch; }

    SetUp read_start(const Answer& answer) override {
        return [this, start = Controller::read_start(answer)](const Context& context) {
            context.visit.run<Controller>(context, kept_, start);
        };
    }

    void reset() override { kept_ = {}; }

private:
    typename Controller::Kept kept_;
};

}  // namespace

std::unique_ptr<Game> make_fun_target() {
    return std::make_unique<WheelGame<FunTarget>>();
}

std::unique_ptr<Game> make_titli_sorat() {
    return std::make_unique<WheelGame<TitliSorat>>();
}

}  // namespace quorvel::wheel
