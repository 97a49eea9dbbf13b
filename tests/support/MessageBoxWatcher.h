#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>

#include <functional>

// Closes the modal message boxes that a test's code opens, once each has
// shown, and keeps what each one showed. A box that opens while whileOpen runs
// for another is kept and closed at once, so that a second box fails the
// test's count instead of waiting for ever.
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
    ~MessageBoxWatcher() override;

    // Runs while the first box of a nest is open, before it is dismissed.
    std::function<void()> whileOpen;
    const QList<Seen>& seen() const { return seen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dismiss(QMessageBox* box);

    QList<Seen> seen_;
    bool inWhileOpen_ = false;
};
