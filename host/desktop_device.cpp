#include "host/desktop_device.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDateTime>
#include <QDesktopServices>
#include <QRandomGenerator>
#include <QUrl>
#include <utility>

namespace quorvel::host {

void DesktopDevice::exit() {
    QCoreApplication::exit();
}

// The desktop lifts the inhibition by itself when the program leaves the bus.
void DesktopDevice::keep_awake() {
    if (std::exchange(kept_awake_, true)) return;
    auto inhibit =
        QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                       "org.freedesktop.ScreenSaver", "Inhibit");
    inhibit << QCoreApplication::applicationName() << QString("A game is being played");
    QDBusConnection::sessionBus().asyncCall(inhibit);
}

void DesktopDevice::open_url(const std::string& url) {
    QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(url)));
}

double DesktopDevice::random_fraction() {
    return QRandomGenerator::global()->generateDouble();
}

std::int64_t DesktopDevice::milliseconds_since_epoch() {
    return QDateTime::currentMSecsSinceEpoch();
}

}  // namespace quorvel::host
