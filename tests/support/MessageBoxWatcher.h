#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// Closes the modal message boxes that a test's code opens, from a timer while
// their exec() runs, and keeps what each one showed.
class MessageBoxWatcher : public QObject
{
public:
    struct Seen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
    };

    MessageBoxWatcher();

    // Runs while a box is open, before it is dismissed.
    std::function<void()> whileOpen;
    const QList<Seen>& seen() const { return seen_; }

private:
    void poll();

    QTimer timer_;
    QList<Seen> seen_;
};
