/*
 * Takes the pictures of the screens outside the games: the login with what can follow it, and the
 * lobby. The login script holds its requests and answers them by hand, so each answer decides
 * which screen comes next.
 */
#include "tools/gallery/script.h"

namespace quorvel::gallery {
namespace {

// Needs the login request to be on hold, so that it is still waiting when the answer is given.
void submit_and_answer(harness::Rig& rig, const std::string& answer) {
    rig.click("submit_btn");
    rig.network.last("login").answer(answer);
    rig.stage.pointer_leave();
}

const Script login("login", [](harness::Rig& rig, const Shoot& shoot) {
    rig.network.hold("login");
    rig.type("username_txt", "Asha");
    rig.type("password_txt", "open sesame");
    rig.click("remember_btn");
    rig.stage.pointer_leave();
    shoot("form");

    // This answer, with password_changed at 0, leads to the forced change; that form is closed
    // again before the second login, whose version 8.0 leads to the other notice.
    submit_and_answer(rig, R"({"status": true, "version": "7.0", "password_changed": 0})");
    rig.type("imp_changePwd_bg.crntpassword", "open sesame");
    rig.click("imp_changePwd_bg.changepassword_btn");
    shoot("forced_change");

    rig.click("imp_changePwd_bg.passwordClose");
    submit_and_answer(rig, R"({"status": true, "version": "8.0"})");
    shoot("new_version");
});

const Script lobby("lobby", [](harness::Rig& rig, const Shoot& shoot) {
    rig.log_in();
    shoot("games");

    rig.click("Pellam_andarbahar");
    shoot("coming_soon");

    rig.click("Btn_ChangePassword");
    rig.type("changePwd_bg.crntpassword", "open sesame");
    shoot("password_change");
});

}  // namespace
}  // namespace quorvel::gallery
