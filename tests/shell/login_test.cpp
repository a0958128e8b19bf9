/*
 * Tests the login form: what it sends, how it recovers from failures, and what it remembers across
 * restarts. The fixture holds every request, so a test decides when and how each one is answered.
 * The name and the remember flag live in storage and the password in the keychain, which answers
 * with a delay after a restart.
 */
#include <gmock/gmock.h>

#include "tests/harness/rig.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

struct LoginTest : testing::Test, harness::Rig {
    LoginTest() { network.hold_everything(); }

    // Types both fields each time, because submitting empties the password, and returns the newest
    // login request for the test to answer.
    harness::Request& submit(std::string_view password = "pw") {
        type("username_txt", "Asha");
        type("password_txt", password);
        click("submit_btn");
        return network.last("login");
    }
};

TEST_F(LoginTest, SendsTheFormOnceAndEscapesWhatItCarries) {
    auto& request = submit("p+ä &=%1");
    // While the first request is pending, neither another click nor the enter key may send a
    // second.
    click("submit_btn");
    hit_key(key::enter);

    EXPECT_EQ(network.count("login"), 1);
    EXPECT_THAT(request.url, MatchesRegex(R"(http://games\.example/api/login\?0\.[0-9]+)"));
    EXPECT_THAT(request.body, MatchesRegex("dev=2&password=p%2B%C3%A4%20%26%3D%251&store_id=[a-z]"
                                           "1800000000000[a-z][0-9]{1,3}&username=Asha"));
    EXPECT_EQ(text("error_txt"), "Loading ... ");
    EXPECT_EQ(text("password_txt"), "");

    // Numbers and numeric texts are mixed on purpose: the status 1 and the number 7 as version are
    // accepted here.
    request.answer(R"({"status": 1, "version": 7, "uid": "57", "credit": "1250.5", "api_token": "a&b#c"})");
    EXPECT_EQ(text("user_name_txt"), "Welcome, Asha");
    EXPECT_EQ(text("balance_txt"), "1250.5");
    EXPECT_THAT(network.last("credit").url,
                MatchesRegex(R"(.*/api/credit\?api_token=a%26b%23c&cookie=0\.[0-9]+)"));
}

TEST_F(LoginTest, EveryFailureAllowsAnotherTry) {
    using Kind = HttpOutcome::Kind;
    const std::pair<HttpOutcome, const char*> cases[] = {
        {{Kind::answer, R"({"status": false, "message": "Wrong password"})"}, "Wrong password"},
        {{Kind::answer, R"({"status": "true", "version": "7.0", "message": 404})"}, "404"},
        {{Kind::answer, "<html>"}, ""},
        {{Kind::network_error}, "Network Error!!!"},
        {{Kind::answer, "null"}, ""},
        {{Kind::security_error}, "Network Error!!!"},
    };
    // Each pass submits again, so a form left locked by one failure would break the next case. A
    // status of "true" as text is no success, and the message 404 is shown although it is a
    // number.
    for (const auto& [outcome, message] : cases) {
        submit().finish(outcome);
        EXPECT_EQ(text("error_txt"), message);
    }
    submit().answer(R"({"status": true, "version": "7.0", "credit": "lots"})");
    EXPECT_EQ(text("balance_txt"), "0");
}

TEST_F(LoginTest, AnotherVersionLeavesOnlyTheDownload) {
    // The text "7" is not the expected "7.0", although the number 7 passes.
    submit().answer(R"({"status": true, "version": "7"})");
    EXPECT_TRUE(shown("version_available"));

    click("version_available");
    EXPECT_THAT(device.opened_urls, ElementsAre("http://games.example/downloads/quorvel.apk"));
    // The app closes exactly 2 seconds after the click, which leaves time for the download page to
    // open.
    wait(1999ms);
    EXPECT_FALSE(device.exited);
    wait(1ms);
    EXPECT_TRUE(device.exited);
}

TEST_F(LoginTest, RemembersThePasswordInTheKeychainOnlyAndForgetsAtOnce) {
    click("remember_btn");
    const std::string device_id = submit("hunter2").form["store_id"];
    EXPECT_EQ(storage.objects["quorvel_remember"],
              (Storage::Object{{"username", "Asha"}, {"remember", "true"}}));

    restart();
    // The keychain's answer arrives after the restart, so the password field needs a moment to
    // fill.
    wait(1ms);
    EXPECT_EQ(text("username_txt"), "Asha");
    EXPECT_EQ(text("password_txt"), "hunter2");
    EXPECT_TRUE(get<TextInput>("password_txt").masked);

    click("remember_btn");
    EXPECT_EQ(submit().form["store_id"], device_id);
    // The secret is gone although the login has not been answered.
    EXPECT_EQ(keychain.secret, std::nullopt);
    restart();
    EXPECT_EQ(look("remember_btn"), 1);
    EXPECT_EQ(text("username_txt"), "");
}

TEST_F(LoginTest, ASlowKeychainDoesNotOverwriteTyping) {
    click("remember_btn");
    submit("old");
    restart();
    type("password_txt", "new");
    wait(1s);
    EXPECT_EQ(text("password_txt"), "new");
}

TEST_F(LoginTest, ALoginBeforeASlowKeychainHasAnsweredKeepsThePasswordForItsOwnNameOnly) {
    click("remember_btn");
    submit("hunter2");
    restart();
    // Submitted while the password field is still empty; this must not replace the stored hunter2
    // for the same name.
    click("submit_btn");
    network.last("login").answer(R"({"status": false})");
    wait(1s);
    EXPECT_EQ(keychain.secret, "hunter2");
    EXPECT_EQ(text("password_txt"), "hunter2");

    restart();
    // Under another name, the password stored for Asha must not be kept.
    type("username_txt", "Ravi");
    click("submit_btn");
    EXPECT_EQ(keychain.secret, "");
}

}  // namespace
}  // namespace quorvel
