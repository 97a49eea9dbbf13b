/*
 * Each key press or click becomes one run of the external xdotool program on the chosen display,
 * and the call returns only when that run has ended. keys() and click() build the argument list.
 * run() sets DISPLAY for the child alone, waits with time limits and, on failure, leaves the
 * reason in error_.
 */
#include "UserInput.h"

#include <QProcess>
#include <QProcessEnvironment>

bool UserInput::keys(const QStringList& names)
{
    return run(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} +
               names);
}

bool UserInput::click(QPoint rootPoint)
{
    return run({QStringLiteral("mousemove"), QString::number(rootPoint.x()),
                QString::number(rootPoint.y()), QStringLiteral("click"), QStringLiteral("1")});
}

bool UserInput::run(const QStringList& arguments)
{
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForStarted(5000)) {
        error_ = QStringLiteral("xdotool could not be run (is the xdotool package installed?)");
        return false;
    }
    if (!xdotool.waitForFinished(10000)) {
        // A kill is not immediate, so wait before the QProcess is destroyed.
        xdotool.kill();
        xdotool.waitForFinished();
        error_ = QStringLiteral("xdotool %1 did not return").arg(arguments.join(u' '));
        return false;
    }
    if (xdotool.exitStatus() != QProcess::NormalExit || xdotool.exitCode() != 0) {
        error_ = QStringLiteral("xdotool %1 failed: %2")
                     .arg(arguments.join(u' '),
                          QString::fromLocal8Bit(xdotool.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}
