#include "platform/cursor_size.h"

#include <QGuiApplication>
#include <QString>

namespace vt {

int largest_cursor_size() {
    // Qt has no query for this; what each back end does with a large pointer
    // picture is known: the desktop systems show it whole (X11 through its
    // render extension, Wayland as a surface, Windows and macOS as images),
    // the headless ones show no pointer at all, and the rest draw a small
    // software pointer.
    const QString name = QGuiApplication::platformName();
    for (const char* big : {"xcb", "wayland", "windows", "cocoa", "offscreen", "minimal"})
        if (name == QLatin1String(big) || name.startsWith(QLatin1String(big) + QLatin1Char('-'))) return 128;
    return 32;
}

}  // namespace vt
