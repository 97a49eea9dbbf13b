#pragma once

#include <QPushButton>

namespace forms {

// A plain push button with its caption centred. It is never a window's
// default button; Space, Enter and Return click it while it has the focus.
class CommandButton : public QPushButton
{
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace forms
