/*
 * Plays one sound twelve times in quick succession and checks that the mix gets louder than the
 * sound alone. OpenAL Soft is told to write its output to a wave file, which the test reads again
 * and again until the peak is high enough.
 */
#include <QTemporaryDir>
#include <algorithm>
#include <span>

#include <gtest/gtest.h>

#include "host/sound_file.h"
#include "host/system_speaker.h"
#include "tests/host/waiting.h"

namespace quorvel::host {
namespace {

QByteArray content_of(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int peak_of(std::span<const short> samples) {
    int peak = 0;
    for (const short sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

int peak_of_recording(const QString& path) {
    constexpr int header_size = 128;
    // A missing or still short recording gives no samples and a peak of 0, so the polling goes on.
    const QByteArray bytes = content_of(path).mid(header_size);
    return peak_of({reinterpret_cast<const short*>(bytes.data()), bytes.size() / sizeof(short)});
}

TEST(SystemSpeaker, ASoundPlaysOverItself) {
    const QTemporaryDir folder;
    const QString recording = folder.filePath("out.wav");
    QFile settings(folder.filePath("alsoft.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("drivers=wave\nchannels=mono\nsample-type=int16\n[wave]\nfile=" + recording.toUtf8() +
                   "\n");
    settings.close();
    // Has to be set before the speaker is made, since OpenAL Soft reads its settings when it
    // starts.
    qputenv("ALSOFT_CONF", settings.fileName().toUtf8());

    const std::string bell = content_of(SOUNDS_FOLDER "/finalbell.ogg").toStdString();
    const int alone = peak_of(decode_sound(bell).samples);
    // With a silent sound the last check would prove next to nothing.
    ASSERT_GT(alone, 1000);

    SystemSpeaker speaker([&](std::string_view) { return std::string_view(bell); });
    for (int i = 0; i < 12; ++i) speaker.play("finalbell");
    EXPECT_TRUE(eventually([&] { return peak_of_recording(recording) > 1.1 * alone; }));
}

}  // namespace
}  // namespace quorvel::host
