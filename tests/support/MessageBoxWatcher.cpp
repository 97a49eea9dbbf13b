/*
 * An event filter on the application notices each QMessageBox as it is shown and queues dismiss,
 * which records the box, runs whileOpen and then clicks OK, or rejects a box without that button.
 */
#include "MessageBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

MessageBoxWatcher::MessageBoxWatcher() { QApplication::instance()->installEventFilter(this); }

MessageBoxWatcher::~MessageBoxWatcher() { QApplication::instance()->removeEventFilter(this); }

bool MessageBoxWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            // A fresh single-shot timer for every box: it fires inside the
            // box's own exec(), even while whileOpen waits in another one.
            QTimer::singleShot(0, this, [this, box = QPointer<QMessageBox>(box)] {
                if (box)
                    dismiss(box);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void MessageBoxWatcher::dismiss(QMessageBox* box)
{
    seen_.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
    // A box opened from within whileOpen skips this block, so the callback is never entered a
    // second time.
    if (whileOpen && !inWhileOpen_) {
        // whileOpen may delete the box; the guard is null then, and the button lookup below must
        // not run.
        const QPointer<QMessageBox> guard(box);
        inWhileOpen_ = true;
        whileOpen();
        inWhileOpen_ = false;
        if (!guard)
            return;
    }
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}
