#pragma once

#include <QString>

#include <functional>

namespace forms {

// Buttons values and answers of the message box.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbCritical = 16;
inline constexpr int vbOK = 1;

// Shows a modal message box and returns the chosen button once the user has
// dismissed it. Only the OK-only buttons are offered; any other buttons value
// is a failing call. While a box is open no timer event reaches the program's
// windows.
int MsgBox(const QString& prompt, int buttons, const QString& title);

// True while a box of MsgBox is open.
bool MessageBoxOpen();

// What actually shows a box. The default is a QMessageBox; a test may put its
// own in place for the life of a ScopedMessageBoxPresenter.
using MessageBoxPresenter =
    std::function<int(const QString& prompt, int buttons, const QString& title)>;

class ScopedMessageBoxPresenter
{
public:
    explicit ScopedMessageBoxPresenter(MessageBoxPresenter presenter);
    ~ScopedMessageBoxPresenter();
    ScopedMessageBoxPresenter(const ScopedMessageBoxPresenter&) = delete;
    ScopedMessageBoxPresenter& operator=(const ScopedMessageBoxPresenter&) = delete;

private:
    MessageBoxPresenter previous_;
};

} // namespace forms
