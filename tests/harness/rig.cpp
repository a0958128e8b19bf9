/*
 * Plays the application in virtual time. Waiting moves the stage in steps to whatever is due next,
 * on the stage or in the network, and lets the network deliver after each step. The player's
 * actions turn an object's path into a stage point and send pointer or key events, and logging in
 * and entering games are built from these.
 */
#include "tests/harness/rig.h"

#include "app/games.h"
#include "tests/harness/press_point.h"

namespace quorvel::harness {

Rig::Rig() {
    restart();
}

Rig::~Rig() = default;

void Rig::restart() {
    // The old application is destroyed before the new one is built, while stage, network and
    // storage live on.
    application_.emplace(stage, Platform{network, network, speaker, storage, keychain, device, artwork},
                         ServerSettings{"games.example"}, make_games());
}

void Rig::step_towards(Instant limit) {
    // A source with nothing due drops out of the minimum. With a limit of 100 ms, a frame at 16 ms
    // and an answer at 20 ms, this step ends at 16 ms.
    stage.advance_to(std::min({limit, stage.next_due().value_or(limit), network.next_due().value_or(limit)}));
    network.run_due();
}

void Rig::wait_until(Instant time) {
    keychain.answer_read();
    // The loop runs at least once, so waiting until the present still delivers what is due now.
    do {
        step_towards(time);
    } while (stage.now() < time);
}

void Rig::wait_frames(int count) {
    for (int frame = 0; frame < count; ++frame) wait_until(next_frame_after(stage.now()));
}

void Rig::wait_for(const std::function<bool()>& condition, Duration limit) {
    const Instant deadline = stage.now() + limit;
    // The condition is tested before the deadline, so one that comes true exactly then still
    // counts.
    while (!condition()) {
        if (stage.now() >= deadline) throw std::runtime_error("what was waited for did not happen");
        step_towards(deadline);
    }
}

std::string Rig::coin_text(std::string_view position) const {
    const auto* text = dynamic_cast<const Text*>(get(position).find("txt"));
    return text == nullptr ? "" : text->text;
}

Point Rig::point_of(std::string_view path) const {
    const Node& object = get(path);
    return press_point(stage.visit().screen(), object).value_or(middle_of(object));
}

void Rig::press(std::string_view path) {
    // The point is kept so that release happens at the same place, even if the press moved or hid
    // the object.
    pointer_ = point_of(path);
    stage.pointer_press(pointer_, Button::primary);
}

void Rig::click(std::string_view path, int times) {
    for (int i = 0; i < times; ++i) {
        press(path);
        release();
    }
}

void Rig::right_click(std::string_view path) {
    const Point at = point_of(path);
    stage.pointer_press(at, Button::secondary);
    stage.pointer_release(at, Button::secondary);
}

void Rig::hit_key(int code) {
    stage.key_down({code});
    stage.key_up({code});
}

void Rig::type(std::string_view path, std::string_view text) {
    click(path);
    if (TextInput* input = stage.visit().focus()) input->edit(text);
}

void Rig::log_in(std::string_view name, std::string_view password) {
    type("username_txt", name);
    type("password_txt", password);
    click("submit_btn");
    wait_for([this] { return screen() == Screen::lobby; });
    wait(2 * network.latency);
}

void Rig::enter(std::string_view lobby_button) {
    if (screen() == Screen::login) log_in();
    click(lobby_button);
    wait_for([this] { return screen() != Screen::lobby; });
}

void Rig::enter_with(std::string_view lobby_button, const std::string& start_answer) {
    if (screen() == Screen::login) {
        // Logging in needs the server's answers, so holding is lifted for it and set again before
        // the click that asks for the start.
        network.stop_holding();
        log_in();
    }
    network.hold_everything();
    click(lobby_button);
    network.last("start").answer(start_answer);
}

}  // namespace quorvel::harness
