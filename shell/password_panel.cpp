/*
 * Checks a password change on the client, sends it and shows the result in the panel. The change
 * control is disarmed while a request runs and armed again after a failure or a refusal. Opening
 * and closing both empty the fields, so no typed password stays behind in them.
 */
#include "shell/password_panel.h"

namespace quorvel {

PasswordPanel::PasswordPanel(const Context& context, std::string_view panel_name, std::string success_text)
    : context_(context), success_text_(std::move(success_text)), panel_(context.visit.get(panel_name)) {
    panel_.visible = false;
    arm();
    for (const char* name : {"passwordClose", "cancelpassword_btn"}) {
        panel_.get(name).hook(Pointer::click, [this] { cancelpassword_function(); });
    }
}

void PasswordPanel::open() {
    panel_.visible = true;
    empty_fields();
    passwordmessage_.text.clear();
    context_.visit.set_focus(nullptr);
}

void PasswordPanel::change_password() {
    if (crntpassword_.text.empty() || newpassword_.text.empty() || confirmpassword_.text.empty()) {
        passwordmessage_.text = "All fields are required!";
        return;
    }
    // A mismatch empties the current password too, so the player types all three again.
    if (newpassword_.text != confirmpassword_.text) {
        passwordmessage_.text = "Password Not Matching!";
        empty_fields();
        return;
    }
    // Until arm() runs again no second press can send another change.
    change_button_.unhook(Pointer::press, change_);
    context_.api.call("changepass", {{"password", newpassword_.text}, {"oldpassword", crntpassword_.text}},
                      {.on_answer = [this](const Answer& answer) { completed_password_change(answer); },
                       .on_failure =
                           [this](Failure failure) {
                               // An unreadable answer leaves the message as it stands, but the
                               // control is armed again all the same.
                               if (failure != Failure::unreadable) passwordmessage_.text = "Error!!!!";
                               arm();
                           }});
}

// After a success the control stays disarmed for the rest of the visit.
void PasswordPanel::completed_password_change(const Answer& answer) {
    if (answer["status"].loosely_true()) {
        passwordmessage_.text = success_text_;
        empty_fields();
    } else {
        passwordmessage_.text = answer["msg"].text();
        arm();
    }
}

void PasswordPanel::cancelpassword_function() {
    // Closing does not recall a request already sent: its answer still sets the message and may
    // arm the control.
    panel_.visible = false;
    empty_fields();
}

void PasswordPanel::empty_fields() {
    for (TextInput* field : {&crntpassword_, &newpassword_, &confirmpassword_}) field->text.clear();
}

}  // namespace quorvel
