#include "Window.h"

#include "DefaultFont.h"
#include "FrameExtents.h"
#include "MessageBox.h"
#include "Program.h"
#include "TaskBar.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace forms {

namespace {

// How long a new window waits for the window manager to tell its frame.
constexpr int FrameExtentsWaitMs = 100;

// Turns the close box into an unload of the window.
class CloseBox : public QObject
{
public:
    explicit CloseBox(std::function<void()> unload) : unload_(std::move(unload)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            Deliver(unload_);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> unload_;
};

} // namespace

Qt::WindowFlags FixedDialogFlags()
{
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

Qt::WindowFlags FixedToolWindowFlags()
{
    return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

Window::~Window()
{
    // Only at the end of the program (or of a test): nothing runs any more.
    if (loaded_) {
        loaded_ = false;
        WindowUnloaded();
    }
    for (const QPointer<QTimer>& timer : timers_)
        delete timer.data();
    delete widget_.data();
}

void Window::Show()
{
    if (!loaded_) {
        Load();
        return;
    }
    // Back from minimised, where a window manager offers that although the
    // window asks for no minimise button.
    if (widget_->isMinimized())
        widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
}

void Window::Load()
{
    widget_ = Build();
    widget_->setFont(DefaultFont());
    // A drop-down is a window of its own, to which no font passes on.
    for (QMenu* dropDown : widget_->findChildren<QMenu*>())
        dropDown->setFont(DefaultFont());
    widget_->setAttribute(Qt::WA_DeleteOnClose, false);
    closeBox_ = std::make_unique<CloseBox>([this] { Unload(); });
    widget_->installEventFilter(closeBox_.get());
    loaded_ = true;
    WindowLoaded();
    StartTimers();
    Loaded();

    // Placed before it is first mapped, so that no window manager moves it,
    // with the frame centred as the window manager tells it beforehand. A
    // window larger than the screen keeps its title bar and menu in reach.
    widget_->adjustSize();
    const QMargins margins = FrameExtentsBeforeMap(widget_, FrameExtentsWaitMs);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QRect frame(QPoint(), widget_->size().grownBy(margins));
    frame.moveCenter(screen.center());
    frame.moveTopLeft(QPoint(qMax(frame.left(), screen.left()), qMax(frame.top(), screen.top())));
    const QPoint client = frame.topLeft() + QPoint(margins.left(), margins.top());
    widget_->setGeometry(QRect(client, widget_->size()));
    MarkSkipTaskBar(widget_);
    widget_->show();
    FocusFirstControl();
    // Qt sends the window manager's activation request once the window is
    // mapped: the mark above keeps some window managers from giving the
    // focus to a new window by themselves.
    widget_->activateWindow();
}

void Window::Unload()
{
    if (!loaded_)
        return;
    loaded_ = false;
    Unloading();
    for (const QPointer<QTimer>& timer : timers_) {
        if (timer) {
            timer->stop();
            Retire(timer);
        }
    }
    timers_.clear();
    QWidget* widget = widget_;
    widget_ = nullptr;
    widget->removeEventFilter(closeBox_.get());
    widget->hide();
    Retire(widget);
    Retire(closeBox_.release());
    WindowUnloaded();
}

void Window::DeclareTimer(int intervalMs, std::function<void()> handler)
{
    timerDeclarations_.push_back({intervalMs, std::move(handler)});
}

void Window::StartTimers()
{
    for (const TimerDeclaration& declaration : timerDeclarations_) {
        auto* timer = new QTimer;
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(declaration.intervalMs);
        QObject::connect(timer, &QTimer::timeout, [this, handler = declaration.handler] {
            // A message box holds every timer of the program while it is open.
            if (!MessageBoxOpen())
                DeliverWhileLoaded(handler);
        });
        timer->start();
        timers_.emplace_back(timer);
    }
}

void Window::DeliverWhileLoaded(const std::function<void()>& handler)
{
    if (loaded_)
        Deliver(handler);
}

void Window::FocusFirstControl()
{
    for (QWidget* candidate = widget_->nextInFocusChain(); candidate && candidate != widget_;
         candidate = candidate->nextInFocusChain()) {
        if ((candidate->focusPolicy() & Qt::TabFocus) && candidate->isEnabled() &&
            candidate->isVisibleTo(widget_)) {
            candidate->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

} // namespace forms
