/*
 * Checks how a practice server opens accounts, changes passwords and turns away unknown tokens and
 * broken input. The fixture has logged in ann with tulip before a test body runs, which is why bob
 * becomes uid 2. Requests made through call and ask carry the fixture's token, and a test may
 * overwrite it to act under another one.
 */
#include "tests/practice/practice_test.h"

namespace quorvel::practice {
namespace {

using PracticeAccounts = PracticeTest;

TEST_F(PracticeAccounts, TheFirstLoginOpensAnAccountThatOnlyItsPasswordEnters) {
    const Json bob = login("bob", "p%2B%C3%A4+%26%3D%251");
    EXPECT_THAT(
        bob,
        Holds(
            {{"status", true}, {"version", "7.0"}, {"credit", 10000}, {"password_changed", 1}, {"uid", 2}}));
    EXPECT_NE(bob.at("api_token"), token);

    // Another spelling of bob and of p+ä &=%1: lower-case hex, a raw ä, %20 for the space, and a %
    // that lacks two hex digits and so stands for itself.
    EXPECT_THAT(login("%62ob", "p%2bä%20%26=%1"), Holds({{"status", true}, {"uid", 2}}));
    // A bare plus decodes to a space, so the first password is not bob's; an empty password must
    // not open an account for cy.
    for (const Json& refused :
         {login("bob", "p+ä+%26%3D%251"), login("bob", "tulip"), login("", "x"), login("cy", "")}) {
        EXPECT_EQ(refused.at("status"), false);
        EXPECT_NE(refused.at("message"), "");
        EXPECT_FALSE(refused.contains("api_token"));
    }
}

TEST_F(PracticeAccounts, ChangingThePasswordNeedsTheOldOne) {
    EXPECT_THAT(call("changepass", "password=rose&oldpassword=lily"),
                Holds({{"status", false}, {"msg", "The current password is wrong."}}));
    EXPECT_EQ(call("changepass", "password=&oldpassword=tulip").at("status"), false);
    EXPECT_EQ(call("changepass", "password=rose&oldpassword=tulip").at("status"), true);

    EXPECT_EQ(login("ann", "tulip").at("status"), false);
    EXPECT_EQ(login("ann", "rose").at("status"), true);
    // The logins above do not replace the fixture's token, so this also shows that a token
    // outlives a password change.
    EXPECT_EQ(credit(), 10000);
}

TEST_F(PracticeAccounts, AnUnknownTokenIsRefusedInTheWordsThatEachReaderActsOn) {
    for (const char* unknown : {"", "guess"}) {
        token = unknown;
        // The refusal's key depends on the operation: start uses message, while bet, win and take
        // use msg.
        EXPECT_THAT(ask("start", "16"), Holds({{"status", false}, {"message", "User blocked"}}));
        EXPECT_THAT(ask("bet", "16"), Holds({{"status", false}, {"msg", "Expired"}}));
        EXPECT_THAT(ask("win", "19"), Holds({{"status", false}, {"msg", "Fail"}}));
        EXPECT_THAT(ask("take", "18"), Holds({{"status", false}, {"msg", "Fail"}}));
        EXPECT_FALSE(ask("time", "16").contains("seconds"));
        for (const char* operation : {"credit", "changepass", "init", "gamesummary"}) {
            EXPECT_EQ(ask(operation, "42").at("status"), false) << operation;
        }
        EXPECT_EQ(send("/index", R"(test1={"total_bet":0,"api_token":")" + token + "\"}").at("status"),
                  false);
    }
}

TEST_F(PracticeAccounts, MalformedRequestsAreRefusedAndMoveNoPoint) {
    // Brackets nested 50,000 deep would exhaust the stack of a parser that recurses once per
    // level.
    const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
    // The last entry needs its explicit length, because a plain literal would end at the NUL byte.
    const std::vector<std::string> junk{"",     "%",     "%f", "%-1&&==&", "\xff\xfe",           "\"\xc3\"",
                                        "null", "1e999", "{}", deep,       std::string("\0[", 2)};

    for (const std::string& text : junk) {
        SCOPED_TRACE(text.substr(0, 20));
        const std::string post = R"(test1={"api_token":")" + token + "\",";
        for (const Json& answer : {
                 send(text, text),
                 send("/api/login?" + text, text),
                 send("/index", "test1=" + text),
                 send("/index",
                      post + R"("uniqid":1,"total_bet":)" + text + R"(,"single_betvalues":)" + text + "}"),
                 send("/index", post + R"("uniqid":)" + text + "}"),
                 call(text, "game_id=16"),
                 ask("start", text),
                 call("bet", "game_id=18&game_play=1&bet_values=" + text),
                 call("bet", "game_id=18&game_play=1&bet_values=[1,1,1,1,1,1,1,1,1," + text + "]"),
             }) {
            EXPECT_EQ(answer.at("status"), false);
        }

        server.receive(now, 1, R"({"hello":"initial_start","api_token":)" + text + "}");
        // The answer is a single entry for connection 1 that holds no message.
        EXPECT_THAT(server.take_outgoing(now), testing::ElementsAre(testing::FieldsAre(1, std::nullopt)));
    }
    EXPECT_EQ(credit(), 10000);
}

}  // namespace
}  // namespace quorvel::practice
