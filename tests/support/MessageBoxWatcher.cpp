/*
 * A timer finds the active modal message box, records it, runs the test's hook, then clicks OK or
 * rejects a box without that button.
 */
#include "MessageBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxWatcher::MessageBoxWatcher()
{
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, &MessageBoxWatcher::poll);
    timer_.start();
}

void MessageBoxWatcher::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // Recorded first, so whileOpen can already read this box through seen().
    seen_.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
    if (whileOpen)
        whileOpen();
    box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
}
