#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace forms {

// The base of the program's windows. A window object is the single instance
// of its class and lives on; what it shows is loaded from the window's
// description by Show() and destroyed again by Unload().
class Window
{
public:
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Modeless, without an owner. A window that is not loaded is loaded first:
    // built, its load handler run, centred on the screen and shown with the
    // focus on its first control that takes it. An open window is brought
    // forward; no second one is made. Returns at once.
    void Show();

    // The window, its controls, menu and timers go at once and no event of
    // theirs is delivered any more. Does nothing on a window that is not
    // loaded. The close box unloads in the same way.
    void Unload();

    bool isLoaded() const { return loaded_; }
    // The top-level widget while the window is loaded, else null.
    QWidget* widget() const { return widget_; }

protected:
    Window() = default;

    // Builds the window's top-level widget, controls and menu from its
    // description. Called at every load.
    virtual QWidget* Build() = 0;
    // The window's load handler: runs after everything exists, before the
    // window is first shown.
    virtual void Loaded() {}
    // Runs when the window goes, before its widgets are destroyed: a window
    // lets go here of what its widgets know of it.
    virtual void Unloading() {}

    // A timer of the window: enabled from every load, gone at the unload.
    void DeclareTimer(int intervalMs, std::function<void()> handler);

    // Sends a Qt signal to a handler of the window, through the error
    // boundary and only while the window is loaded.
    template <typename Sender, typename Signal>
    void Bind(Sender* sender, Signal signal, std::function<void()> handler)
    {
        QObject::connect(sender, signal, sender, [this, handler = std::move(handler)] {
            DeliverWhileLoaded(handler);
        });
    }

private:
    struct TimerDeclaration
    {
        int intervalMs;
        std::function<void()> handler;
    };

    void Load();
    void StartTimers();
    void DeliverWhileLoaded(const std::function<void()>& handler);
    void FocusFirstControl();

    std::vector<TimerDeclaration> timerDeclarations_;
    std::vector<QPointer<QTimer>> timers_;
    QPointer<QWidget> widget_;
    std::unique_ptr<QObject> closeBox_;
    bool loaded_ = false;
};

// Window flags of a fixed window with a caption, a system menu and a close
// box, but no minimise or maximise button.
Qt::WindowFlags FixedDialogFlags();
// The same as a small tool window.
Qt::WindowFlags FixedToolWindowFlags();

} // namespace forms
