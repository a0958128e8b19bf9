/*
 * Makes one random move for each call of act, chosen by the screen that is up: log in, open a game
 * from the lobby, or play. Within a game, the controls are surveyed once per visit and kept as
 * bare node pointers, from which aim later draws. The choices come from the Dice shared with the
 * rest of the run, so an added, dropped or reordered draw changes what a seed replays.
 */
#include "tools/soak/random_player.h"

#include <set>

#include "tests/harness/press_point.h"

namespace quorvel::soak {
namespace {

// Goes below excepted nodes as well, and takes hidden ones too, since they may be shown later in
// the visit; aim checks that at the time of the press.
void collect_pressable(const Node& branch, const std::set<const Node*>& except,
                       std::vector<const Node*>& found) {
    for (const auto& child : branch.children()) {
        if (child->hit_area && !except.contains(child.get())) found.push_back(child.get());
        collect_pressable(*child, except, found);
    }
}

}  // namespace

void RandomPlayer::act() {
    if (const auto* guide = harness::guide_to(rig_.screen())) return play(*guide);
    if (rig_.screen() == Screen::login) return log_in();
    rig_.click(dice_.pick(harness::game_guides()).lobby_button);
}

// A damaged answer can claim a new version, and then the only way on is to start the program again.
void RandomPlayer::log_in() {
    if (rig_.shown("version_available")) rig_.restart();
    rig_.type("username_txt", "Asha");
    rig_.type("password_txt", "open sesame");
    rig_.click("submit_btn");
}

void RandomPlayer::play(const harness::GameGuide& guide) {
    // Once the visit is gone, the pointers in controls_ dangle, so they must be gathered anew
    // before aim uses them. The weak pointer does not keep the visit alive.
    if (surveyed_.expired()) survey(guide);
    Stage& stage = rig_.stage;
    if (dice_.one_in(200)) return rig_.click(dice_.pick(guide.exits));
    if (!guide.take_button.empty() && dice_.one_in(10)) return rig_.click(guide.take_button);

    const Point at = aim(guide);
    // Six of the fourteen outcomes are single events, which can leave a button held or release one
    // that was never pressed. The other eight make a full click.
    switch (dice_.below(14)) {
        case 0: return stage.pointer_press(at, Button::primary);
        case 1: return stage.pointer_release(at, Button::primary);
        case 2: return stage.pointer_move(at);
        case 3: return stage.lose_focus();
        case 4:
        case 5: return type();
        default: break;
    }
    const Button button = dice_.one_in(4) ? Button::secondary : Button::primary;
    stage.pointer_press(at, button);
    stage.pointer_release(at, button);
}

void RandomPlayer::survey(const harness::GameGuide& guide) {
    surveyed_ = rig_.stage.visit().weak_from_this();
    std::set<const Node*> except;
    for (const auto& position : guide.positions) except.insert(&rig_.get(position.path));
    // Left out so that a press on a random control does not end the visit; play picks the exits at
    // its own, much lower rate.
    for (const auto& exit : guide.exits) except.insert(&rig_.get(exit));
    controls_.clear();
    collect_pressable(rig_.stage.visit().screen(), except, controls_);
}

// A few favourite positions get most of the presses, so that stakes pile up and are taken back.
Point RandomPlayer::aim(const harness::GameGuide& guide) {
    constexpr int favourites = 6;
    if (dice_.one_in(2)) {
        // Two in three of these draws fall on the first six positions and the rest on the whole
        // list, so a guide needs at least six positions.
        const int position = dice_.below(dice_.one_in(3) ? guide.positions.size() : favourites);
        return harness::middle_of(rig_.get(guide.positions[position].path));
    }
    // Draws again until the control is shown, which relies on at least one being visible.
    const Node* control = dice_.pick(controls_);
    while (!control->shown()) control = dice_.pick(controls_);
    return harness::middle_of(*control);
}

void RandomPlayer::type() {
    const int digit = dice_.below(10);
    const KeyEvent key{dice_.pick(std::array{key::tab, key::enter, key::enter, key::space,
                                             key::keypad_0 + digit, key::keypad_0 + digit})};
    rig_.stage.key_down(key);
    // Asked after the key went down, so the digit goes to the field that has the focus by then.
    TextInput* input = rig_.stage.visit().focus();
    if (input != nullptr && key.code >= key::keypad_0) input->edit(input->text + std::to_string(digit));
    if (!dice_.one_in(4)) rig_.stage.key_up(key);
}

}  // namespace quorvel::soak
