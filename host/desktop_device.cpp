/*
 * Carries out what the client asks of the desktop, through Qt, the session bus and the X server.
 * Calls go straight to the system, apart from `keep_awake`, which acts once per object and asks
 * both bus and X server. None of them reports a failure.
 */
#include "host/desktop_device.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDateTime>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QUrl>
#include <utility>

#include <xcb/screensaver.h>

namespace quorvel::host {
namespace {

void inhibit_desktop_saver() {
    auto inhibit =
        QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                       "org.freedesktop.ScreenSaver", "Inhibit");
    inhibit << QCoreApplication::applicationName() << QString("A game is being played");
    // No reply is awaited, so a missing service does not hold up the caller.
    QDBusConnection::sessionBus().asyncCall(inhibit);
}

// On a plain X desktop nobody listens on the bus, and the X server blanks the display itself.
void suspend_x_saver() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Null on Wayland and other platforms without an X connection.
    if (x11 == nullptr) return;
    const auto* extension = xcb_get_extension_data(x11->connection(), &xcb_screensaver_id);
    if (extension != nullptr && extension->present != 0) xcb_screensaver_suspend(x11->connection(), 1);
}

}  // namespace

void DesktopDevice::exit() {
    QCoreApplication::exit();
}

// Both savers come back by themselves when the program ends.
void DesktopDevice::keep_awake() {
    // Later calls stop here, so that inhibitions do not pile up.
    if (std::exchange(kept_awake_, true)) return;
    inhibit_desktop_saver();
    suspend_x_saver();
}

void DesktopDevice::open_url(const std::string& url) {
    QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(url)));
}

double DesktopDevice::random_fraction() {
    // The range is half open: 0 can come up, 1 cannot.
    return QRandomGenerator::global()->generateDouble();
}

std::int64_t DesktopDevice::milliseconds_since_epoch() {
    return QDateTime::currentMSecsSinceEpoch();
}

}  // namespace quorvel::host
