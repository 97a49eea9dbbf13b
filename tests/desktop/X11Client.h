#pragma once

#include <QImage>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

struct xcb_connection_t;

// What any X client can learn about other programs' windows, read straight
// from the server: names, window-manager hints, where they stand on the
// screen and what the screen shows.
class X11Client
{
public:
    using WindowId = uint32_t;

    explicit X11Client(const QString& display);
    ~X11Client();
    X11Client(const X11Client&) = delete;
    X11Client& operator=(const X11Client&) = delete;

    bool isConnected() const { return connection_ != nullptr; }
    bool hasWindowManager();

    // The managed windows (those with WM_STATE) that are mapped and viewable
    // and whose name is exactly `name`.
    std::vector<WindowId> viewableWindowsNamed(const QString& name);
    // Those that a process made, by its _NET_WM_PID.
    std::vector<WindowId> viewableWindowsOf(qint64 pid);
    // Mapped override-redirect windows, such as drop-down menus.
    std::vector<WindowId> viewablePopups();
    bool isViewable(WindowId window);

    // _NET_WM_NAME (UTF-8) and WM_NAME (Latin-1).
    QString netWmName(WindowId window);
    QString wmName(WindowId window);
    // The names of the atoms in an atom-list property such as _NET_WM_STATE.
    QStringList atomNames(WindowId window, const char* property);
    // A property of 32-bit items, empty when the window has none.
    std::vector<uint32_t> cardinals(WindowId window, const char* property);

    struct SizeHints
    {
        std::optional<QSize> minimum;
        std::optional<QSize> maximum;
    };
    SizeHints normalHints(WindowId window);

    // The window's own area in root coordinates, without decoration.
    QRect rootGeometry(WindowId window);
    // The decoration that the window manager put around it.
    QMargins frameExtents(WindowId window);
    // The screen area that the window manager offers to windows.
    QRect workArea();

    // What the screen shows in a rectangle of root coordinates.
    QImage grab(const QRect& rootRect);

    // The window that the window manager says has the focus
    // (_NET_ACTIVE_WINDOW), or 0.
    WindowId activeWindow();
    // The window that has the X server's keyboard focus, or 0.
    WindowId inputFocus();
    // WM_STATE's state: 0 withdrawn, 1 normal, 3 iconic; -1 without one.
    static constexpr int NormalState = 1;
    static constexpr int IconicState = 3;
    int wmState(WindowId window);

    // Asks the window manager to minimise the window (WM_CHANGE_STATE), as
    // a task bar does.
    void requestMinimise(WindowId window);
    // Asks the window manager to close the window, as a task bar's close
    // command does; the window manager sends the window WM_DELETE_WINDOW.
    void requestClose(WindowId window);

private:
    void sendToWindowManager(WindowId window, const char* message, uint32_t first, uint32_t second);
    uint32_t atom(const char* name);
    QByteArray property(WindowId window, uint32_t property, uint32_t type, int* format = nullptr);
    std::vector<WindowId> children(WindowId window);
    void collectManaged(WindowId window, int depth, std::vector<WindowId>& found);

    xcb_connection_t* connection_ = nullptr;
    WindowId root_ = 0;
    uint8_t rootDepth_ = 0;
    bool nativeByteOrder_ = false;
};
