/*
 * Makes Enter and Return click the focused button, leaving every other key to QPushButton.
 */
#include "CommandButton.h"

#include <QKeyEvent>

namespace forms {

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    // Push buttons inside a QDialog are auto-default unless told otherwise, so both flags are
    // cleared.
    setAutoDefault(false);
    setDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // QPushButton answers Enter only as a default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace forms
