#include <QCoreApplication>
#include <QDirIterator>
#include <QHttpServer>
#include <QtEndian>
#include <map>

#include <gmock/gmock.h>

#include "platform/time.h"
#include "practice/server.h"
#include "tests/desktop/desktop.h"

namespace quorvel::harness {
namespace {

using testing::HasSubstr;

constexpr auto password = "p+ä &=%1";
constexpr auto password_on_the_wire = "password=p%2B%C3%A4%20%26%3D%251&";
constexpr auto token = "the-one-secret-of-this-server";

/// The practice server on a loopback port, always drawing 7, with a record of what it was asked.
class WatchedServer {
public:
    struct Exchange {
        std::string form;
        std::string answer;
    };

    WatchedServer() {
        port = http_.listen(QHostAddress::LocalHost);
        http_.route("/api/<arg>", [this](const QString& operation, const QHttpServerRequest& request) {
            return QByteArray::fromStdString(answer(operation.toStdString(), request));
        });
    }

    int port = 0;
    std::map<std::string, std::vector<Exchange>> seen;

private:
    // The clock stands in mid-round until the player enters a game, which keeps the wait for the result
    // short.
    std::string answer(const std::string& operation, const QHttpServerRequest& request) {
        constexpr practice::Time standing_time = 36s;
        const auto now = std::chrono::steady_clock::now();
        if (operation == "start") entered_ = now;
        const auto time = standing_time + std::chrono::floor<practice::Time>(now - entered_.value_or(now));
        const std::string form = request.body().toStdString();
        const std::string target =
            request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority).toStdString();
        return seen[operation].emplace_back(Exchange{form, server_.answer(time, target, form)}).answer;
    }

    QHttpServer http_;
    std::optional<std::chrono::steady_clock::time_point> entered_;
    practice::Server server_{{
        .draw_result = [](std::string_view, int) { return 7; },
        .draw = [](int) { return 0; },
        .new_secret = [] { return token; },
        .digest = [](std::string_view text, std::string_view) { return std::string(text); },
    }};
};

std::string contents_of(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
}

int loudest_sample(const std::string& wave) {
    constexpr std::size_t beyond_the_header = 128;
    int loudest = 0;
    for (std::size_t at = beyond_the_header; at + 1 < wave.size(); at += 2) {
        loudest = std::max(loudest, std::abs(int{qFromLittleEndian<qint16>(wave.data() + at)}));
    }
    return loudest;
}

struct EndToEnd : testing::Test {
    bool asked(const std::string& operation, std::size_t times = 1) {
        return server.seen[operation].size() >= times;
    }

    QProcess& start_client() {
        return desktop.start_client({"--server", "127.0.0.1:" + QString::number(server.port)});
    }

    void leave_from_lobby(QProcess& client) {
        desktop.click(Screen::lobby, "closeFromLobby");
        ASSERT_TRUE(eventually([&] { return client.state() == QProcess::NotRunning; }));
        output += (client.readAllStandardOutput() + client.readAllStandardError()).toStdString();
        EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(client.exitCode(), 0) << output;
    }

    int argument_count = 0;
    QCoreApplication event_loop{argument_count, nullptr};
    WatchedServer server;
    Desktop desktop{{1366, 768}};
    std::string output;
};

TEST_F(EndToEnd, FromLoginThroughAStakedRoundToTheLobby) {
    QProcess& client = start_client();
    desktop.click(Screen::login, "username_txt");
    desktop.type("Asha");
    desktop.hit({"Tab", "Escape"});
    desktop.type(password);
    desktop.click(Screen::login, "remember_btn");
    desktop.click(Screen::login, "submit_btn");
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
    EXPECT_THAT(QUrl::fromPercentEncoding(server.seen["bet"][0].form.c_str()).toStdString(),
                HasSubstr("bet_values=[0,5000,0,0,0,0,0,20,0,0]&current_balance=4980"));

    ASSERT_TRUE(eventually([&] {
        desktop.hit({"space"});
        return asked("take");
    }));
    desktop.click(Screen::fun_target, "fortune_exit_btn");
    ASSERT_TRUE(eventually([&] { return asked("credit", 2); }));
    EXPECT_THAT(server.seen["credit"][1].answer, HasSubstr(R"("credit":5180)"));
    leave_from_lobby(client);
    EXPECT_GT(loudest_sample(contents_of(desktop.sound_file())), 1000);

    QProcess& next_start = start_client();
    let_pass(3s);
    desktop.click(Screen::login, "submit_btn");
    ASSERT_TRUE(eventually([&] { return asked("credit", 3); }));
    EXPECT_EQ(server.seen["login"][1].form, server.seen["login"][0].form);
    leave_from_lobby(next_start);

    std::string traces = output;
    QDirIterator files(desktop.home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) traces += contents_of(files.next());
    EXPECT_EQ(traces.find(password), std::string::npos);
    EXPECT_EQ(traces.find(token), std::string::npos);
}

}  // namespace
}  // namespace quorvel::harness
