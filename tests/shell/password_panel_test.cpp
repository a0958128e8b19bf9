/*
 * Tests the password panel in its two places: opened by choice from the lobby, and forced on a
 * player whose login answer says that the first password has not been changed. Both have the same
 * child names, so the panel prefix alone decides which one change and message work on.
 */
#include <gmock/gmock.h>

#include "tests/harness/rig.h"

namespace quorvel {
namespace {

struct PasswordPanelTest : testing::Test, harness::Rig {
    void change(const char* current, const char* wanted, const char* confirmation) {
        type(panel + "crntpassword", current);
        type(panel + "newpassword", wanted);
        type(panel + "confirmpassword", confirmation);
        click(panel + "changepassword_btn");
    }
    std::string message() const { return text(panel + "passwordmessage"); }

    std::string panel = "changePwd_bg.";
};

TEST_F(PasswordPanelTest, ChecksTheFieldsAndAllowsAnotherTryAfterAnyFailure) {
    log_in();
    network.hold("changepass");
    click("Btn_ChangePassword");
    change("old", "new", "");
    EXPECT_EQ(message(), "All fields are required!");
    change("old", "new", "wen");
    EXPECT_EQ(message(), "Password Not Matching!");
    // A mismatch also empties the fields, and neither check has sent a request so far.
    EXPECT_EQ(text(panel + "crntpassword"), "");
    EXPECT_EQ(network.count("changepass"), 0);

    change("old", "new", "new");
    // Ignored, because the first request is still pending; the final count of 3 relies on this.
    click(panel + "changepassword_btn");
    EXPECT_EQ(network.last("changepass").body, "oldpassword=old&password=new");
    network.last("changepass").answer(R"({"status": false, "msg": "No"})");
    // The fields survive a refusal, so a click without retyping sends them again.
    click(panel + "changepassword_btn");
    network.last("changepass").answer("?");
    // The unreadable answer leaves the earlier message in place, yet the button works again.
    EXPECT_EQ(message(), "No");
    click(panel + "changepassword_btn");
    network.last("changepass").fail();
    EXPECT_EQ(message(), "Error!!!!");
    EXPECT_EQ(network.count("changepass"), 3);
}

TEST_F(PasswordPanelTest, AChangeInTheLobbyWorksOncePerVisit) {
    log_in("Asha", "old");
    click("Btn_ChangePassword");
    change("old", "new", "new");
    wait(1s);
    EXPECT_EQ(message(), "PassWord Changed Successfully");
    change("new", "newer", "newer");
    // After a success, the second change in the same visit sends nothing.
    EXPECT_EQ(network.count("changepass"), 1);

    restart();
    log_in("Asha", "new");
}

TEST_F(PasswordPanelTest, AFirstPasswordMustBeChangedBeforeTheLobby) {
    panel = "imp_changePwd_bg.";
    network.hold_everything();
    click("submit_btn");
    network.last("login").answer(
        R"({"status": true, "version": "7.0", "api_token": "T", "password_changed": "0"})");
    change("old", "new", "new");
    // The forced change uses the token from the login answer, although the player has not reached
    // the lobby.
    EXPECT_EQ(network.last("changepass").url, "http://games.example/api/changepass?api_token=T");
    network.last("changepass").answer(R"({"status": "1"})");
    EXPECT_EQ(message(), "PassWord Changed..Now You Can Login");

    // The success does not log the player in, so a full login with automatic answers has to
    // follow.
    network.stop_holding();
    log_in();
}

}  // namespace
}  // namespace quorvel
