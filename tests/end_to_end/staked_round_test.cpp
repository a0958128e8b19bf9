/*
 * Plays whole sessions with the real program on a private desktop against a server inside the
 * test. Each test clicks and types, then waits for a request to reach the server, since requests
 * are the visible proof that a step has worked. The checks look at the forms sent, the answers
 * given, the sound file, the files left behind and the state of the screen saver.
 */
#include <QCoreApplication>
#include <QDirIterator>
#include <QtEndian>

#include <gmock/gmock.h>
#include <xcb/screensaver.h>

#include "platform/time.h"
#include "tests/desktop/desktop.h"
#include "tests/end_to_end/watched_server.h"

namespace quorvel::harness {
namespace {

using testing::HasSubstr;

constexpr auto password = "p+ä &=%1";
// The plus sign, both bytes of ä, the space, &, = and % are all escaped. The closing & is there
// because the form is sorted by name and store_id follows.
constexpr auto password_on_the_wire = "password=p%2B%C3%A4%20%26%3D%251&";

std::string contents_of(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
}

int loudest_sample(const std::string& wave) {
    constexpr std::size_t beyond_the_header = 128;
    int loudest = 0;
    for (std::size_t at = beyond_the_header; at + 1 < wave.size(); at += 2) {
        // The sample is widened to int first, so that the absolute value of -32768 still fits.
        loudest = std::max(loudest, std::abs(int{qFromLittleEndian<qint16>(wave.data() + at)}));
    }
    return loudest;
}

struct EndToEnd : testing::Test {
    bool asked(const std::string& operation, std::size_t times = 1) {
        return server.seen[operation].size() >= times;
    }

    // Call this only once asked() has held for the operation, because at(0) needs a first request.
    std::string first_form(const std::string& operation) {
        return QUrl::fromPercentEncoding(server.seen[operation].at(0).form.c_str()).toStdString();
    }

    QProcess& start_client() { return desktop.start_client({"--server", server.address()}); }

    void leave_from_lobby(QProcess& client) {
        desktop.click(Screen::lobby, "closeFromLobby");
        ASSERT_TRUE(eventually([&] { return client.state() == QProcess::NotRunning; }));
        // The output is gathered after the exit, so it is complete, and it is kept for the later
        // search for secrets.
        output += (client.readAllStandardOutput() + client.readAllStandardError()).toStdString();
        EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(client.exitCode(), 0) << output;
    }

    // QCoreApplication keeps a reference to the count, so it must be declared first. The
    // application in turn precedes the server and the desktop, which need it, and is destroyed
    // after them.
    int argument_count = 0;
    QCoreApplication event_loop{argument_count, nullptr};
    WatchedServer server;
    Desktop desktop{{1366, 768}};
    std::string output;
};

TEST_F(EndToEnd, FromLoginThroughAStakedRoundToTheLobby) {
    server.standing_time = 36s;
    QProcess& client = start_client();
    desktop.click(Screen::login, "username_txt");
    desktop.type("Asha");
    desktop.hit({"Tab", "Escape"});
    desktop.type(password);
    desktop.click(Screen::login, "remember_btn");
    desktop.click(Screen::login, "submit_btn");
    // The lobby asks for the balance as it opens, so this request shows that the login was
    // accepted.
    ASSERT_TRUE(eventually([&] { return asked("credit"); }));
    EXPECT_THAT(server.seen["login"][0].form, HasSubstr(password_on_the_wire));

    desktop.click(Screen::lobby, "Pellam_FunTarget");
    ASSERT_TRUE(eventually([&] { return asked("start"); }));
    let_pass(2s);
    desktop.click(Screen::fun_target, "fortune_coin_10");
    desktop.hit({"3", "KP_7"});                                  // only the keypad stakes
    desktop.hit({"Tab", "5", "0", "0", "0", "Return"});          // 5000 on number 1
    desktop.hit({"Tab", "5", "0", "0", "0", "Return", "KP_7"});  // refused: the balance is short
    ASSERT_TRUE(eventually([&] { return asked("bet"); }));
    // Number 7 holds two stakes of 10 and number 1 holds 5000, so 5020 in all leaves 4980 of
    // 10000. The second 5000 was refused because only 4990 was left by then.
    EXPECT_THAT(first_form("bet"), HasSubstr("bet_values=[0,5000,0,0,0,0,0,20,0,0]&current_balance=4980"));

    // The moment at which a win can be taken is not known here, so the key is pressed again at
    // each try.
    ASSERT_TRUE(eventually([&] {
        desktop.hit({"space"});
        return asked("take");
    }));
    desktop.click(Screen::fun_target, "fortune_exit_btn");
    ASSERT_TRUE(eventually([&] { return asked("credit", 2); }));
    // The balance is 200 above the 4980 left after the bet, so the win has reached the server's
    // account.
    EXPECT_THAT(server.seen["credit"][1].answer, HasSubstr(R"("credit":5180)"));
    leave_from_lobby(client);
    EXPECT_GT(loudest_sample(contents_of(desktop.sound_file())), 1000);

    QProcess& next_start = start_client();
    // The keychain may answer after the window is up, and a submit before that would send an empty
    // password.
    let_pass(3s);
    desktop.click(Screen::login, "submit_btn");
    ASSERT_TRUE(eventually([&] { return asked("credit", 3); }));
    // Equal forms show that the name, the password and the device id all survived the restart,
    // since nothing was typed this time.
    EXPECT_EQ(server.seen["login"][1].form, server.seen["login"][0].form);
    leave_from_lobby(next_start);

    std::string traces = output;
    // Hidden files and subfolders count too, so the search takes in the client's storage and the
    // keyring's files under this home.
    QDirIterator files(desktop.home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) traces += contents_of(files.next());
    EXPECT_EQ(traces.find(password), std::string::npos);
    EXPECT_EQ(traces.find(WatchedServer::token), std::string::npos);
}

TEST_F(EndToEnd, ATripleChanceRoundOverTheSocketAndTheBetPort) {
    server.standing_time = 100s;
    QProcess& client = start_client();
    for (const char* field : {"username_txt", "password_txt"}) {
        desktop.click(Screen::login, field);
        desktop.type("Asha");
    }
    desktop.click(Screen::login, "submit_btn");
    ASSERT_TRUE(eventually([&] { return asked("credit"); }));

    desktop.click(Screen::lobby, "Pellam_TripleChance");
    ASSERT_TRUE(eventually([&] { return asked("init"); }));
    let_pass(3s);
    desktop.click(Screen::triple_chance, "tripple_fun_coin_10");
    desktop.click(Screen::triple_chance, "single_7");
    desktop.click(Screen::triple_chance, "single_3");
    // This request is the bet itself, which goes to the express port and not through the web API.
    ASSERT_TRUE(eventually([&] { return asked("index"); }));
    // A stake's place in the list is its number, so the clicks on 7 and then 3 put 10 at places 3
    // and 7.
    EXPECT_THAT(first_form("index"), HasSubstr(R"("single_betvalues":[0,0,0,10,0,0,0,10,0,0])"));

    // Only the end of a spin asks again, and only a result from the socket starts one.
    ASSERT_TRUE(eventually([&] { return asked("init", 2); }));
    EXPECT_THAT(server.seen["init"][1].answer, HasSubstr(R"("credit":10070)"));
    desktop.click(Screen::triple_chance, "triple_backtolobby");
    // The second balance request comes from a newly opened lobby, so the way out may be clicked
    // now.
    ASSERT_TRUE(eventually([&] { return asked("credit", 2); }));
    leave_from_lobby(client);
}

TEST_F(EndToEnd, TheDisplayStaysAwakeForAsLongAsTheProgramRuns) {
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> x(
        xcb_connect(qPrintable(desktop.display_name()), nullptr), xcb_disconnect);
    const auto blanked = [&] {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data->root;
        // The reply is allocated with malloc, so it is released with free and not with delete.
        const std::unique_ptr<xcb_screensaver_query_info_reply_t, void (*)(void*)> saver(
            xcb_screensaver_query_info_reply(x.get(), xcb_screensaver_query_info(x.get(), root), nullptr),
            std::free);
        return saver->state == XCB_SCREENSAVER_STATE_ON;
    };
    start_client();
    desktop.click(Screen::login, "username_txt");
    xcb_set_screen_saver(x.get(), /*timeout=*/1, 0, XCB_BLANKING_PREFERRED, XCB_EXPOSURES_ALLOWED);
    // Requests wait in a buffer on this side, and without the flush the timeout might not take
    // effect before the pause.
    xcb_flush(x.get());
    // Three seconds without input is well past the timeout of one, so an unhindered display would
    // be blank by now.
    let_pass(3s);
    EXPECT_FALSE(blanked());

    desktop.click(Screen::login, "closeLogin");
    // This is the counterpart of the check above: once the program has gone the display does
    // blank, so it was the program that kept it awake.
    EXPECT_TRUE(eventually(blanked));
}

}  // namespace
}  // namespace quorvel::harness
