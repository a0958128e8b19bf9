/*
 * Checks against real files in a temporary folder that objects survive from one FileStorage to the
 * next, and what is left after damage or a failed write.
 */
#include "host/file_storage.h"

#include <QTemporaryDir>
#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace quorvel::host {
namespace {

TEST(FileStorage, AnObjectOutlivesTheProgramAndADamagedOneReadsAsEmpty) {
    const QTemporaryDir home;
    const QString folder = home.filePath("config/quorvel");
    const Storage::Object login{{"user", "ä \"x\"\n"}, {"remember", ""}};
    // Each step builds its own FileStorage, so the content can only have come through the disk.
    EXPECT_TRUE(FileStorage(folder).read("login").empty());
    FileStorage(folder).write("login", {{"old", "1"}});
    FileStorage(folder).write("login", login);
    EXPECT_EQ(FileStorage(folder).read("login"), login);

    // One value that is no string empties the whole object, its good members included.
    for (const char* damaged : {"", R"({"user": "an)", "[1]", R"({"a": "b", "user": 5})", "\xFF\xFE"}) {
        QFile file(folder + "/login.json");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        EXPECT_TRUE(FileStorage(folder).read("login").empty()) << damaged;
    }
}

TEST(FileStorage, AFullDiskLeavesTheOldContent) {
    const QTemporaryDir home;
    FileStorage storage(home.path());
    const Storage::Object old{{"user", "Asha"}};
    storage.write("login", old);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 0, which makes writing to a file fail; the hard limit stays, so
    // the usual one can be set back.
    const rlimit full{0, usual.rlim_max};
    // By default this signal would end the test program instead of letting the write return an
    // error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    storage.write("login", {{"user", "Ravi"}});
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(storage.read("login"), old);
}

}  // namespace
}  // namespace quorvel::host
