/*
 * Takes the player from the login form to the lobby. The constructor fills in a remembered name
 * from storage and its password from the keychain, which may come later, and submitting sends the
 * form and stores or forgets the login. The answer then leads to a message and another try, a
 * download, a forced password change or the lobby. The submit control is unhooked while an attempt
 * runs, and the results go to the login state that the other screens share.
 */
#include "shell/login_screen.h"

#include "platform/number_text.h"
#include "shell/device_id.h"

namespace quorvel {
namespace {

constexpr int tick_off = 1;
constexpr int tick_on = 2;
constexpr auto time_to_open_browser = 2000ms;
const std::string remembered_login = "quorvel_remember";

// A text must match to the letter; a number need only have the same value.
bool same_version(const Answer& version, const std::string& version_no) {
    // With version_no "7.0", the text "7" is refused but the number 7 is accepted.
    return version.is_text() ? version.is(version_no) : version.numeric() == parse_number(version_no);
}

// The lobby asks for the balance again at once, so a login need not fail for want of one.
double credit_or_zero(const Answer& answer) {
    try {
        return answer["credit"].number();
    } catch (const Unreadable&) {
        return 0;
    }
}

}  // namespace

LoginScreen::LoginScreen(const Context& context) : context_(context) {
    read_logindetails_fn();
    // This must be in place before a submit, because login_fn() sends the id with each attempt.
    context_.login.store_id = read_lastlogin_remember_fn(context_.platform.storage, context_.platform.device);
    version_available_.visible = false;

    submit_btn_.hook(Pointer::click, submit_);
    remember_btn_.hook(Pointer::click, [this] { remember_password_fn(); });
    version_available_.hook(Pointer::click, [this] { downloadnewversion(); });
    screen_.get("closeLogin").hook(Pointer::press, [this] { context_.platform.device.exit(); });
}

void LoginScreen::read_logindetails_fn() {
    Storage::Object remembered = context_.platform.storage.read(remembered_login);
    const bool remember = remembered["remember"] == "true";
    remember_btn_.show_look(remember ? tick_on : tick_off);
    if (!remember) return;

    username_txt_.text = remembered["username"];
    awaited_name_ = username_txt_.text;
    context_.platform.keychain.read(context_.visit.guard([this](const std::string& password) {
        if (awaits_password()) password_txt_.text = password;
        awaited_name_.reset();
    }));
}

// The keychain may answer late. Until then an untouched form stands for the remembered login, and whatever
// the player types goes first.
bool LoginScreen::awaits_password() const {
    // An empty awaited_name_ equals no text, so this turns false once the keychain has answered or
    // the login has been saved or cleared.
    return username_txt_.text == awaited_name_ && password_txt_.text.empty();
}

void LoginScreen::save_logindetails_fn() {
    // The password field is still empty here, so saving now would replace the stored password with
    // an empty one.
    if (awaits_password()) return;
    awaited_name_.reset();
    context_.platform.storage.write(remembered_login,
                                    {{"username", username_txt_.text}, {"remember", "true"}});
    context_.platform.keychain.write(password_txt_.text);
}

void LoginScreen::clear_logindetails_fn() {
    // Without this a keychain answer still on its way could fill in the password of a login just
    // forgotten.
    awaited_name_.reset();
    context_.platform.storage.write(remembered_login, {{"username", " "}, {"remember", "false"}});
    context_.platform.keychain.erase();
}

void LoginScreen::remember_password_fn() {
    remember_btn_.show_look(remember_btn_.look() == tick_off ? tick_on : tick_off);
}

void LoginScreen::login_fn() {
    LoginState& login = context_.login;
    context_.api.login({{"username", username_txt_.text},
                        {"password", password_txt_.text},
                        {"store_id", login.store_id},
                        {"dev", login.dev}},
                       {.on_answer = [this](const Answer& answer) { completed_login_fn(answer); },
                        .on_failure =
                            [this](Failure failure) {
                                offer_another_try(failure == Failure::unreadable ? "" : "Network Error!!!");
                            }});
    // The tick counts as it stands at the submit, so the login is saved or forgotten whatever the
    // server answers.
    if (remember_btn_.look() == tick_on) {
        save_logindetails_fn();
    } else {
        clear_logindetails_fn();
    }
    error_txt_.text = "Loading ... ";
    login.user = username_txt_.text;
    // The field may be emptied only now, since the request and save_logindetails_fn() both read it
    // above.
    password_txt_.text.clear();
    submit_btn_.unhook(Pointer::click, submit_);
}

void LoginScreen::completed_login_fn(const Answer& answer) {
    if (!answer["status"].loosely_true()) return offer_another_try(answer["message"].text());

    LoginState& login = context_.login;
    error_txt_.text.clear();
    // On another version the submit control stays unhooked, which leaves the player the download
    // or the way out.
    if (!same_version(answer["version"], login.version_no)) {
        context_.visit.set_focus(nullptr);
        version_available_.visible = true;
        return;
    }

    login.uid = answer["uid"].read_as_number().value_or(0);
    login.game_balance = credit_or_zero(answer);
    login.api = answer["api_token"].text();
    login.agent_id = answer["agent"].text();
    login.stock_id = answer["stocke"].text();
    const auto change_password_flag = answer["password_changed"].read_as_number();
    // Only a flag that reads as 0 forces the change: a flag that is no number gives an empty
    // optional, which also differs from 0.0.
    if (change_password_flag != 0.0) return context_.show_lobby();

    // The token is already in the login state, and the change request needs it in its URL. The
    // player then logs in again with the new password.
    forced_change_.open();
    offer_another_try("");
}

void LoginScreen::offer_another_try(std::string message) {
    error_txt_.text = std::move(message);
    submit_btn_.hook(Pointer::click, submit_);
}

void LoginScreen::downloadnewversion() const {
    Device& device = context_.platform.device;
    // The handler refers to the device itself and not to this local name, so it may run after this
    // method has returned.
    context_.visit.after(time_to_open_browser, [&device] { device.exit(); });
    device.open_url(context_.server.origin(context_.server.web_port) + "/downloads/quorvel.apk");
}

}  // namespace quorvel
