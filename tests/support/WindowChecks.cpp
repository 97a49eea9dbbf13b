/*
 * Flushes deferred deletions and checks windows through Qt's application-wide state.
 */
#include "WindowChecks.h"

#include "forms/Program.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

void DeleteRetired() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

bool CentredOnTheScreen(const QWidget* window)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Integer centres round, so one pixel off in x or y, but not both, passes.
    return (window->frameGeometry().center() - screen.center()).manhattanLength() <= 1;
}

void VerifyNoWindowLeft()
{
    // Must come first: widgets still awaiting deletion would count as top-level.
    DeleteRetired();
    QCOMPARE(forms::LoadedWindows(), 0);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}
