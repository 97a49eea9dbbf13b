/*
 * Wraps an xcb connection and answers questions about windows by blocking round trips: send a
 * request, wait for the reply, copy what is needed and free the reply. property() and cardinals()
 * carry most lookups, atom() turns names into the server's ids, and collectManaged() supplies the
 * candidates that the searches by name and by process filter. Errors are dropped, so a window that
 * vanishes between two calls reads as having no properties, no geometry and not being viewable.
 * The queries use the connection unchecked, so isConnected() has to be asked first.
 */
#include "X11Client.h"

#include <xcb/xcb.h>

#include <QSysInfo>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// xcb allocates replies with malloc(), so they are released with free(); a null reply may be held
// too and is not freed.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

// ICCCM WM_SIZE_HINTS: flags, then x, y, width, height, min, max, ...
constexpr uint32_t PMinSize = 16;
constexpr uint32_t PMaxSize = 32;

} // namespace

X11Client::X11Client(const QString& display)
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), &screenNumber);
    // xcb_connect() does not return null on failure, and even a failed connection has to be
    // disconnected to release it. connection_ stays null, which isConnected() reports.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // The display name may select a screen, as ".0" does in ":99.0"; step to that one.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    root_ = screens.data->root;
    rootDepth_ = screens.data->root_depth;
    const bool serverLsbFirst = xcb_get_setup(connection_)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    // Images come in the server's byte order. A little-endian server seen from a little-endian
    // client gives true == true, a big-endian one false == true, and grab() then returns nothing
    // because it does not swap bytes.
    nativeByteOrder_ = serverLsbFirst == (QSysInfo::ByteOrder == QSysInfo::LittleEndian);
}

X11Client::~X11Client()
{
    if (connection_)
        xcb_disconnect(connection_);
}

uint32_t X11Client::atom(const char* name)
{
    // The 0 lets the server create an unknown name, so XCB_ATOM_NONE comes back only when the
    // request fails.
    auto reply = Own(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : uint32_t(XCB_ATOM_NONE);
}

QByteArray X11Client::property(WindowId window, uint32_t property, uint32_t type, int* format)
{
    // The length is counted in 32-bit units: 1 << 16 allows 262144 bytes, and a longer value is
    // cut there. A property of another type than the one asked for comes back without data, and so
    // as empty.
    auto reply = Own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1 << 16), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE)
        return {};
    if (format)
        *format = reply->format;
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

bool X11Client::hasWindowManager()
{
    return !property(root_, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).isEmpty();
}

std::vector<X11Client::WindowId> X11Client::children(WindowId window)
{
    auto reply = Own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
    if (!reply)
        return {};
    const xcb_window_t* list = xcb_query_tree_children(reply.get());
    return {list, list + xcb_query_tree_children_length(reply.get())};
}

void X11Client::collectManaged(WindowId window, int depth, std::vector<WindowId>& found)
{
    // A window manager puts each client window into a frame of its own, one
    // or two levels below the root.
    for (WindowId child : children(window)) {
        // The window manager sets WM_STATE on client windows, which tells them from its frames.
        // The search does not enter a window it has found, and reaches at most four levels below
        // the root: depth 0 looks at the root's children, and depth 3 is the last.
        if (!property(child, atom("WM_STATE"), XCB_ATOM_ANY).isEmpty())
            found.push_back(child);
        else if (depth < 3)
            collectManaged(child, depth + 1, found);
    }
}

bool X11Client::isViewable(WindowId window)
{
    auto reply = Own(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::vector<X11Client::WindowId> X11Client::viewableWindowsNamed(const QString& name)
{
    std::vector<WindowId> managed;
    collectManaged(root_, 0, managed);
    std::vector<WindowId> named;
    for (WindowId window : managed)
        if (isViewable(window) && (netWmName(window) == name || wmName(window) == name))
            named.push_back(window);
    return named;
}

std::vector<X11Client::WindowId> X11Client::viewableWindowsOf(qint64 pid)
{
    std::vector<WindowId> managed;
    collectManaged(root_, 0, managed);
    std::vector<WindowId> owned;
    for (WindowId window : managed) {
        const std::vector<uint32_t> owner = cardinals(window, "_NET_WM_PID");
        if (isViewable(window) && owner.size() == 1 && owner.front() == pid)
            owned.push_back(window);
    }
    return owned;
}

std::vector<X11Client::WindowId> X11Client::viewablePopups()
{
    std::vector<WindowId> popups;
    for (WindowId child : children(root_)) {
        auto attributes = Own(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, child), nullptr));
        // Override-redirect windows bypass the window manager and get no frame, so menus are
        // direct children of the root. The width test leaves out windows one pixel wide.
        if (attributes && attributes->override_redirect &&
            attributes->map_state == XCB_MAP_STATE_VIEWABLE && rootGeometry(child).width() > 1)
            popups.push_back(child);
    }
    return popups;
}

QString X11Client::netWmName(WindowId window)
{
    return QString::fromUtf8(property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING")));
}

QString X11Client::wmName(WindowId window)
{
    return QString::fromLatin1(property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
}

QStringList X11Client::atomNames(WindowId window, const char* propertyName)
{
    QStringList names;
    for (uint32_t value : cardinals(window, propertyName)) {
        auto reply = Own(
            xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, value), nullptr));
        if (reply)
            names.append(QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                                             xcb_get_atom_name_name_length(reply.get())));
    }
    return names;
}

std::vector<uint32_t> X11Client::cardinals(WindowId window, const char* propertyName)
{
    int format = 0;
    const QByteArray bytes = property(window, atom(propertyName), XCB_ATOM_ANY, &format);
    // format stays 0 when the property is missing, so that case ends here too.
    if (format != 32)
        return {};
    std::vector<uint32_t> values(std::size_t(bytes.size()) / 4);
    std::memcpy(values.data(), bytes.constData(), values.size() * 4);
    return values;
}

X11Client::SizeHints X11Client::normalHints(WindowId window)
{
    const std::vector<uint32_t> hints = cardinals(window, "WM_NORMAL_HINTS");
    SizeHints result;
    if (hints.size() < 9)
        return result;
    // Items 5 and 6 hold the minimum, 7 and 8 the maximum; flags of 48 (16 + 32) mean that both
    // are set. A size whose flag is missing stays unset, whatever numbers are stored.
    if (hints[0] & PMinSize)
        result.minimum = QSize(int(hints[5]), int(hints[6]));
    if (hints[0] & PMaxSize)
        result.maximum = QSize(int(hints[7]), int(hints[8]));
    return result;
}

QRect X11Client::rootGeometry(WindowId window)
{
    auto geometry =
        Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    // The geometry's own x and y are relative to the parent, which is the frame for a managed
    // window, so the corner 0,0 is translated to the root instead.
    auto origin = Own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    if (!geometry || !origin)
        return {};
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

QMargins X11Client::frameExtents(WindowId window)
{
    const std::vector<uint32_t> extents = cardinals(window, "_NET_FRAME_EXTENTS");
    if (extents.size() != 4)
        return {};
    // The property lists left, right, top, bottom, but QMargins takes left, top, right, bottom: 1,
    // 1, 20, 5 becomes QMargins(1, 20, 1, 5).
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

QRect X11Client::workArea()
{
    const std::vector<uint32_t> area = cardinals(root_, "_NET_WORKAREA");
    // The property has four numbers per desktop; the first desktop's are used. Without it the
    // whole screen counts.
    if (area.size() >= 4)
        return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
    return rootGeometry(root_);
}

QImage X11Client::grab(const QRect& rootRect)
{
    // A 24-bit TrueColor screen, as the virtual display is made, sends
    // 32-bit pixels in the client's byte order: QImage's RGB32.
    if (rootDepth_ != 24 || !nativeByteOrder_ || rootRect.isEmpty())
        return {};
    auto reply = Own(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, int16_t(rootRect.x()),
                      int16_t(rootRect.y()), uint16_t(rootRect.width()),
                      uint16_t(rootRect.height()), ~0u),
        nullptr));
    if (!reply ||
        xcb_get_image_data_length(reply.get()) != rootRect.width() * rootRect.height() * 4)
        return {};
    const QImage view(xcb_get_image_data(reply.get()), rootRect.width(), rootRect.height(),
                      rootRect.width() * 4, QImage::Format_RGB32);
    // view only points into the reply, which is freed on return, so the pixels are copied.
    return view.copy();
}

X11Client::WindowId X11Client::activeWindow()
{
    const std::vector<uint32_t> active = cardinals(root_, "_NET_ACTIVE_WINDOW");
    return active.size() == 1 ? active.front() : 0;
}

X11Client::WindowId X11Client::inputFocus()
{
    auto reply =
        Own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return reply ? reply->focus : 0;
}

int X11Client::wmState(WindowId window)
{
    const std::vector<uint32_t> state = cardinals(window, "WM_STATE");
    return state.empty() ? -1 : int(state.front());
}

void X11Client::requestMinimise(WindowId window)
{
    sendToWindowManager(window, "WM_CHANGE_STATE", IconicState, 0);
}

void X11Client::requestClose(WindowId window)
{
    // From a pager or task bar: the user's own request.
    sendToWindowManager(window, "_NET_CLOSE_WINDOW", XCB_CURRENT_TIME, 2);
}

void X11Client::sendToWindowManager(WindowId window, const char* message, uint32_t first,
                                    uint32_t second)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(message);
    event.data.data32[0] = first;
    event.data.data32[1] = second;
    // A message to the window manager goes to the root window with this mask, while event.window
    // names the window it is about.
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // No reply is awaited, so without a flush the request could stay in xcb's buffer.
    xcb_flush(connection_);
}
