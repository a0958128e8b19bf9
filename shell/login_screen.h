/*
 * Handles one visit to the login screen, from the remembered login to the answer that decides
 * where the player goes next.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/clip.h"
#include "shell/context.h"
#include "shell/password_panel.h"

namespace quorvel {

class LoginScreen {
public:
    explicit LoginScreen(const Context& context);

private:
    void read_logindetails_fn();
    bool awaits_password() const;
    void save_logindetails_fn();
    void clear_logindetails_fn();
    void remember_password_fn();

    void login_fn();
    void completed_login_fn(const Answer& answer);
    void offer_another_try(std::string message);
    void downloadnewversion() const;

    const Context& context_;
    // It must stay above the controls, since members are initialized in this order and each
    // control is looked up in it.
    Node& screen_ = context_.visit.screen();
    TextInput& username_txt_ = screen_.get<TextInput>("username_txt");
    TextInput& password_txt_ = screen_.get<TextInput>("password_txt");
    Node& submit_btn_ = screen_.get("submit_btn");
    Clip& remember_btn_ = screen_.get<Clip>("remember_btn");
    Text& error_txt_ = screen_.get<Text>("error_txt");
    Node& version_available_ = screen_.get("version_available");
    PasswordPanel forced_change_{context_, "imp_changePwd_bg", "PassWord Changed..Now You Can Login"};
    // It is kept as a member so that hook() and unhook() get the same handler.
    PointerHandler submit_ = [this] { login_fn(); };
    std::optional<std::string> awaited_name_;  // whose password the keychain has yet to bring
};

}  // namespace quorvel
