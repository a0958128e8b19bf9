// Plays the scripted scenes and writes their pictures, and layout.json, into a folder.

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "host/painting/painter.h"
#include "tests/harness/layout.h"
#include "tools/gallery/script.h"

namespace {

using namespace quorvel;

// Painting is repeated until the painter has settled, because sharp pictures may still be drawing
// on other threads after the first pass. Each picture gets a new painter, so nothing cached for an
// earlier scene carries over.
void save_picture(const Stage& stage, QSize size, const std::filesystem::path& file) {
    QImage frame(size, QImage::Format_RGB32);
    host::Painter painter;
    do {
        painter.paint(stage, frame);
    } while (!painter.settled());
    // QImage reports a failed write only through its return value, so it is turned into an
    // exception here.
    if (!frame.save(QString::fromStdString(file))) throw std::runtime_error("cannot write " + file.string());
    std::cout << file.string() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the application object, which chooses its platform when it is
    // constructed. Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication toolkit(argc, argv);
    QCommandLineParser arguments;
    arguments.addHelpOption();
    arguments.addPositionalArgument("folder", "Where the pictures go.");
    arguments.addOption({"width", "Of each picture.", "pixels", "1366"});
    arguments.addOption({"height", "Of each picture.", "pixels", "768"});
    arguments.addOption({"only", "Play just the scripts whose names begin so.", "name"});
    arguments.process(toolkit);
    // Exactly one folder is required; showHelp ends the process.
    if (arguments.positionalArguments().size() != 1) arguments.showHelp(EXIT_FAILURE);

    const std::filesystem::path folder = arguments.positionalArguments().front().toStdString();
    const QSize size(arguments.value("width").toInt(), arguments.value("height").toInt());
    std::filesystem::create_directories(folder);

    for (const auto& script : gallery::Script::all()) {
        // Without the option the prefix is empty and every name matches. With "lo", the scripts
        // lobby, login and long_name are played, in the map's alphabetical order.
        if (!script.first.starts_with(arguments.value("only").toStdString())) continue;
        // A new rig for each script keeps the time, stakes and held requests of one from reaching
        // the next.
        harness::Rig rig;
        script.second(rig, [&](const std::string& scene) {
            save_picture(rig.stage, size, folder / (script.first + '_' + scene + ".png"));
        });
    }
    artwork::Library artwork(/*practice=*/true);
    std::ofstream(folder / "layout.json") << harness::layout_json(artwork);
}
