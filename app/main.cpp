#include "game/Form1.h"
#include "game/Module1.h"

#include "assets/ApplicationId.h"
#include "assets/ApplicationIcon.h"
#include "forms/Program.h"
#include "forms/WindowSystem.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    // On Wayland a window can neither place itself nor stay out of the task
    // bar; run through XWayland where there is one, unless the user chose.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    const auto application = forms::OpenWindowSystem(argc, argv, "goblux");
    QCoreApplication::setApplicationName(QStringLiteral("Goblux"));
    QGuiApplication::setWindowIcon(assets::ApplicationIcon());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(assets::ApplicationId));

    Module1 module1;
    Form1 form1(module1);
    return forms::Run(form1);
}
