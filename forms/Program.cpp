/*
 * Runs the program's handlers and decides when the program ends. Deliver wraps a handler, tracks
 * the nesting depth and passes its exceptions to the fatal handler. Objects given to Retire wait
 * until the outermost handler is done. Windows report loading and unloading, and when the last one
 * goes the end action makes Run leave the event loop.
 */
#include "Program.h"

#include "KeyRecord.h"
#include "MessageBox.h"
#include "RuntimeError.h"
#include "Window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace forms {

namespace {

int depth = 0;
int loaded = 0;
bool ended = false;
std::function<void()> endAction;
FatalHandler fatalHandler;
std::vector<QPointer<QObject>> retired;

[[noreturn]] void ShowAndTerminate(const RuntimeError& error)
{
    std::fprintf(stderr, "%s\n", error.what());
    std::fflush(stderr);
    // A second error while the box is up must not open another box.
    static bool terminating = false;
    if (!terminating && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        terminating = true;
        try {
            MsgBox(error.message(), vbCritical, QCoreApplication::applicationName());
        } catch (...) {
        }
    }
    // Ends at once without running destructors, as handlers are still on the stack.
    std::_Exit(EXIT_FAILURE);
}

void Fatal(const RuntimeError& error)
{
    if (fatalHandler)
        fatalHandler(error);
    else
        ShowAndTerminate(error);
}

void FlushRetired()
{
    // The list is emptied before the loop; a null pointer means the object has already been
    // destroyed.
    for (const QPointer<QObject>& object : std::exchange(retired, {}))
        if (object)
            object->deleteLater();
}

} // namespace

int Run(Window& startup)
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    KeyRecord::instance().install();
    SetEndAction([] { QCoreApplication::exit(0); });
    Deliver([&startup] { startup.Show(); });
    // exit() has no effect before exec(), so a program that ended during start-up would otherwise
    // wait in the loop forever.
    if (ProgramEnded())
        return 0;
    const int status = QCoreApplication::exec();
    FlushRetired();
    // With the loop stopped, deferred deletions have to be sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

void Deliver(const std::function<void()>& handler)
{
    struct Depth
    {
        Depth() { ++depth; }
        ~Depth()
        {
            // Runs after the catch blocks. When a nested handler returns, depth drops from 2 to 1
            // and nothing is deleted yet.
            if (--depth == 0)
                FlushRetired();
        }
    } running;
    try {
        handler();
    } catch (const RuntimeError& error) {
        Fatal(error);
    } catch (const std::exception& error) {
        Fatal(RuntimeError(RuntimeError::InternalError, QString::fromLocal8Bit(error.what())));
    }
}

int HandlerDepth() { return depth; }

void SetFatalHandler(FatalHandler handler) { fatalHandler = std::move(handler); }

void Retire(QObject* object)
{
    if (!object)
        return;
    retired.emplace_back(object);
    if (depth == 0)
        FlushRetired();
}

void WindowLoaded() { ++loaded; }

void WindowUnloaded()
{
    if (--loaded == 0) {
        ended = true;
        if (endAction)
            endAction();
    }
}

int LoadedWindows() { return loaded; }

bool ProgramEnded() { return ended; }

void SetEndAction(std::function<void()> action) { endAction = std::move(action); }

void ResetProgramEnded() { ended = false; }

} // namespace forms
