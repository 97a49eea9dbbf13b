#include "KeyRecord.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <utility>

namespace forms {

namespace {

int VirtualKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    default:
        return 0;
    }
}

} // namespace

int16_t GetAsyncKeyState(int virtualKey)
{
    return KeyRecord::instance().take(virtualKey) ? 1 : 0;
}

KeyRecord& KeyRecord::instance()
{
    static KeyRecord record;
    return record;
}

void KeyRecord::install()
{
    if (installed_ || !QCoreApplication::instance())
        return;
    QCoreApplication::instance()->installEventFilter(this);
    installed_ = true;
}

int KeyRecord::Slot(int virtualKey)
{
    return virtualKey >= VK_LEFT && virtualKey <= VK_DOWN ? virtualKey - VK_LEFT : -1;
}

void KeyRecord::press(int virtualKey)
{
    if (const int slot = Slot(virtualKey); slot >= 0)
        pressed_[slot] = true;
}

bool KeyRecord::take(int virtualKey)
{
    const int slot = Slot(virtualKey);
    return slot >= 0 && std::exchange(pressed_[slot], false);
}

void KeyRecord::clear() { pressed_.fill(false); }

bool KeyRecord::eventFilter(QObject* watched, QEvent* event)
{
    // A key event that a child ignores is offered to its parents as the same
    // event object; recording it again is harmless, since the record is a bit.
    if (event->type() == QEvent::KeyPress)
        press(VirtualKeyOf(static_cast<QKeyEvent*>(event)->key()));
    return QObject::eventFilter(watched, event);
}

} // namespace forms
