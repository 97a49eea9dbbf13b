#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

// The user's keyboard and mouse on a display, as xdotool's XTEST events:
// the server delivers them exactly like real input.
class UserInput
{
public:
    explicit UserInput(QString display) : display_(std::move(display)) {}

    // Presses and releases each key in turn (xdotool key names).
    bool keys(const QStringList& names);
    // A left click at a point of the screen.
    bool click(QPoint rootPoint);

    // What went wrong in the last call that failed.
    QString error() const { return error_; }

private:
    bool run(const QStringList& arguments);

    QString display_;
    QString error_;
};
