#include "X11Display.h"

#include <xcb/xcb.h>

namespace forms {

QString X11DisplayProblem()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("DISPLAY is not set");
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display.constData(), &screen);
    int error = xcb_connection_has_error(connection);
    if (!error && screen >= xcb_setup_roots_length(xcb_get_setup(connection)))
        error = XCB_CONN_CLOSED_INVALID_SCREEN;
    xcb_disconnect(connection);
    const QString name = QString::fromLocal8Bit(display);
    switch (error) {
    case 0:
        return {};
    case XCB_CONN_CLOSED_PARSE_ERR:
        return QStringLiteral("DISPLAY \"%1\" is not a display name").arg(name);
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return QStringLiteral("display \"%1\" has no such screen").arg(name);
    default:
        return QStringLiteral("cannot connect to DISPLAY \"%1\"").arg(name);
    }
}

} // namespace forms
