/*
 * Checks which server address is read from the program's arguments, which fallback applies without
 * one, and which texts are refused with std::invalid_argument.
 */
#include "host/command_line.h"

#include <vector>

#include <gtest/gtest.h>

namespace quorvel::host {
namespace {

CommandLine read(const std::vector<std::string_view>& arguments, std::string_view built_in = "") {
    return read_command_line(arguments, built_in);
}

TEST(CommandLine, TheGivenServerGoesBeforeTheBuiltInOneAndThatBeforePractice) {
    EXPECT_EQ(read({}).server, std::nullopt);
    EXPECT_EQ(read({}, "games.example:81").server, (ServerAddress{"games.example", 81}));
    EXPECT_EQ(read({"--server", "10.0.0.7"}, "games.example:81").server, ServerAddress{"10.0.0.7"});
    EXPECT_EQ(read({"--server=a-b:65535"}).server, (ServerAddress{"a-b", 65535}));
    // The brackets tell an IPv6 address's colons from the one before a port, and are not part of
    // the resulting host.
    EXPECT_EQ(read({"--server", "[::1]"}).server, ServerAddress{"::1"});
    EXPECT_EQ(read({"--server", "[::1]:81"}).server, (ServerAddress{"::1", 81}));
}

TEST(CommandLine, RefusesWhatIsNoPlainHostAndPort) {
    // The ports include 0 and 65536, the neighbours of the accepted range. A bare "::1" is refused
    // although "[::1]" is taken above.
    for (const char* server :
         {"",    ":80", "a:",  "a:0",  "a:65536", "a:-1", "a:80x",  "a:1:2", "http://a", "a/b",      "me@a",
          "a?b", "a#b", "a b", "a%2f", "a\r\nb",  "a..b", "--help", "::1",   "[]",       "[::1%a/b]"}) {
        EXPECT_THROW(read({"--server", server}), std::invalid_argument) << server;
    }
    EXPECT_THROW(read({"--server"}), std::invalid_argument);
    EXPECT_THROW(read({"stray"}), std::invalid_argument);
}

}  // namespace
}  // namespace quorvel::host
