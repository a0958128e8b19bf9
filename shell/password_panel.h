/*
 * Holds the controls and the state of one password panel, whose success text the owner chooses.
 */
#pragma once

#include <string>
#include <string_view>

#include "shell/context.h"

namespace quorvel {

/// The password change, forced on the login screen and voluntary in the lobby.
class PasswordPanel {
public:
    // The named node must hold the three fields, the message, the change button and both closing
    // controls.
    PasswordPanel(const Context& context, std::string_view panel_name, std::string success_text);

    void open();

private:
    void change_password();
    void completed_password_change(const Answer& answer);
    void cancelpassword_function();
    void empty_fields();
    void arm() { change_button_.hook(Pointer::press, change_); }

    const Context& context_;
    std::string success_text_;
    // It must stay above the controls below, which are looked up in it during initialization.
    Node& panel_;
    TextInput& crntpassword_ = panel_.get<TextInput>("crntpassword");
    TextInput& newpassword_ = panel_.get<TextInput>("newpassword");
    TextInput& confirmpassword_ = panel_.get<TextInput>("confirmpassword");
    Text& passwordmessage_ = panel_.get<Text>("passwordmessage");
    Node& change_button_ = panel_.get("changepassword_btn");
    PointerHandler change_ = [this] { change_password(); };
};

}  // namespace quorvel
