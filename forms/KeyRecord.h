#pragma once

#include <QObject>

#include <array>
#include <cstdint>

namespace forms {

// Virtual-key codes of the four arrow keys.
inline constexpr int VK_LEFT = 0x25;
inline constexpr int VK_UP = 0x26;
inline constexpr int VK_RIGHT = 0x27;
inline constexpr int VK_DOWN = 0x28;

// Bit 0 is set when the key went down at least once since the previous query
// of that key; the query clears it. No other bit is ever set.
int16_t GetAsyncKeyState(int virtualKey);

// The record behind GetAsyncKeyState: one application-wide event filter sees
// every key-down of the arrow keys in any of the program's windows (menus and
// text boxes included, auto-repeat as Qt delivers it) and lets it through.
// Keys typed into other programs are not seen.
class KeyRecord : public QObject
{
public:
    static KeyRecord& instance();

    // Starts watching the application's key events.
    void install();
    // Records a key-down, as the filter does; tests feed it directly.
    void press(int virtualKey);
    // Reads and clears the record of one key.
    bool take(int virtualKey);
    void clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyRecord() = default;
    static int Slot(int virtualKey);

    std::array<bool, 4> pressed_{};
    bool installed_ = false;
};

} // namespace forms
