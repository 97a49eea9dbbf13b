#pragma once

#include "forms/MessageBox.h"

#include <QList>
#include <QString>

#include <functional>

// Stands in for the message box while it lives: every box the program asks
// for is kept as asked and answered OK at once, with no window and no wait.
class MessageBoxStandIn
{
public:
    struct Asked
    {
        QString prompt;
        int buttons = 0;
        QString title;
    };

    MessageBoxStandIn();

    // Runs while a box is open, before it is answered.
    std::function<void()> whileOpen;
    const QList<Asked>& asked() const { return asked_; }

private:
    int present(const QString& prompt, int buttons, const QString& title);

    QList<Asked> asked_;
    forms::ScopedMessageBoxPresenter scope_;
};
