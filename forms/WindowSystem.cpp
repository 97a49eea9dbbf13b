#include "WindowSystem.h"

#include <QGuiApplication>
#include <QScreen>

#ifdef GOBLUX_HAVE_XCB
#include "X11Display.h"
#endif

#include <cstdio>
#include <optional>
#include <unistd.h>
#include <utility>
#include <vector>

namespace forms {

namespace {

// Fewer bits than that and Qt's raster painter draws nothing.
constexpr int LeastColourDepth = 15;

const char* programName = "";
QString platformCause;
#ifdef GOBLUX_HAVE_XCB
X11DisplayProbe* displayProbe = nullptr;
#endif

[[noreturn]] void CannotOpen(const QString& cause)
{
    std::fprintf(stderr, "%s: cannot open a window: %s\n", programName, qPrintable(cause));
    std::fflush(stderr);
    _exit(1);
}

QString NoDisplay(const QString& problem) { return QStringLiteral("no display (%1)").arg(problem); }

// What Qt says while it starts is held back: on success it is passed on, on
// failure only our own line is printed.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> held;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
#ifdef GOBLUX_HAVE_XCB
        if (displayProbe) {
            const QString problem = displayProbe->problem();
            if (!problem.isEmpty())
                CannotOpen(NoDisplay(problem));
        }
#endif
        CannotOpen(platformCause);
    }
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

// Passes on what Qt said while it started.
void PassOnHeldMessages()
{
    const auto text = [](const QByteArray& bytes) { return bytes.isNull() ? nullptr : bytes.constData(); };
    for (const HeldMessage& message : std::exchange(held, {})) {
        const QMessageLogContext context(text(message.file), message.line, text(message.function),
                                         text(message.category));
        qt_message_output(message.type, context, message.text);
    }
}

QString Platform()
{
    // "name:option=value,...": only the name.
    return qEnvironmentVariable("QT_QPA_PLATFORM").section(u':', 0, 0);
}

} // namespace

std::unique_ptr<QApplication> OpenWindowSystem(int& argc, char** argv, const char* program)
{
    programName = program;
    const QString platform = Platform();
    platformCause =
        platform.isEmpty()
            ? QStringLiteral("the window system cannot start")
            : QStringLiteral("the platform \"%1\" (QT_QPA_PLATFORM) cannot start").arg(platform);
#ifdef GOBLUX_HAVE_XCB
    // Qt would say only that its platform plugin failed: a probe of the
    // display names what is missing. It stays until Qt has its connection.
    std::optional<X11DisplayProbe> probe;
    if (platform == QLatin1String("xcb") ||
        (platform.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))) {
        probe.emplace([](const QString& problem) { CannotOpen(NoDisplay(problem)); });
        displayProbe = &*probe;
    }
#endif

    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        CannotOpen(QStringLiteral("no screen"));
    if (screen->depth() < LeastColourDepth)
        CannotOpen(QStringLiteral("the screen has %1 bits of colour, fewer than %2")
                       .arg(screen->depth())
                       .arg(LeastColourDepth));
    qInstallMessageHandler(previous);
#ifdef GOBLUX_HAVE_XCB
    displayProbe = nullptr;
#endif
    PassOnHeldMessages();
    return application;
}

} // namespace forms
