#pragma once

#include <functional>

class QObject;

namespace forms {

class RuntimeError;
class Window;

// Loads and shows the start-up window, then runs the event loop until the
// last loaded window has been unloaded. Returns the program's exit status.
int Run(Window& startup);

// Runs one event handler of the program. A run-time error raised in it goes
// to the fatal handler: by default the error box, then the end of the program
// with a non-zero status.
void Deliver(const std::function<void()>& handler);

// Number of handlers of the program now running (more than one while a
// handler waits in a message box).
int HandlerDepth();

using FatalHandler = std::function<void(const RuntimeError&)>;
// Puts a test's own fatal handler in place; an empty one restores the default.
void SetFatalHandler(FatalHandler handler);

// Deletes a widget or timer of an unloaded window once no handler of the
// program is running any more, so that nothing is freed under a handler that
// is still on the stack.
void Retire(QObject* object);

// Bookkeeping of loaded windows: the program ends when the last one goes.
void WindowLoaded();
void WindowUnloaded();
int LoadedWindows();
bool ProgramEnded();

// What ending the program does. Run() makes it leave the event loop; a test
// sees only ProgramEnded().
void SetEndAction(std::function<void()> action);
// Forgets a previous end, for the next test.
void ResetProgramEnded();

} // namespace forms
