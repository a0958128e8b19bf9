// The least that a full-screen program of this toolkit can do: the floor for the client's start and memory.

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    const QApplication toolkit(argc, argv);
    QWidget window;
    window.setGeometry(window.screen()->geometry());
    window.showFullScreen();
    return QApplication::exec();
}
