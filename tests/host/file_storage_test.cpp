#include "host/file_storage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvel::host {
namespace {

TEST(FileStorage, AnObjectOutlivesTheProgramAndADamagedOneReadsAsEmpty) {
    const QTemporaryDir home;
    const QString folder = home.filePath("config/quorvel");
    const Storage::Object login{{"user", "ä \"x\"\n"}, {"remember", ""}};
    EXPECT_TRUE(FileStorage(folder).read("login").empty());
    FileStorage(folder).write("login", {{"old", "1"}});
    FileStorage(folder).write("login", login);
    EXPECT_EQ(FileStorage(folder).read("login"), login);

    for (const char* damaged : {"", R"({"user": "an)", "[1]", R"({"a": "b", "user": 5})", "\xFF\xFE"}) {
        QFile file(folder + "/login.json");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        EXPECT_TRUE(FileStorage(folder).read("login").empty()) << damaged;
    }
}

}  // namespace
}  // namespace quorvel::host
