/*
 * Shows message boxes through a replaceable presenter and counts those that are open. MsgBox
 * checks the buttons, raises the count and calls the current presenter. A scoped presenter swaps
 * itself in and puts the earlier one back when destroyed, so nested scopes must end in reverse
 * order.
 */
#include "MessageBox.h"

#include "RuntimeError.h"

#include <QMessageBox>

#include <utility>

namespace forms {

namespace {

// A count rather than a flag, since a second box may open while the first one waits.
int openBoxes = 0;

int ShowQtBox(const QString& prompt, int buttons, const QString& title)
{
    QMessageBox box(buttons & vbCritical ? QMessageBox::Critical : QMessageBox::NoIcon, title,
                    prompt, QMessageBox::Ok);
    box.exec();
    return vbOK;
}

MessageBoxPresenter& Presenter()
{
    static MessageBoxPresenter presenter = ShowQtBox;
    return presenter;
}

} // namespace

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    if (buttons != vbOKOnly && buttons != vbCritical)
        throw RuntimeError(RuntimeError::InvalidProcedureCall,
                           QStringLiteral("Invalid procedure call or argument"));
    ++openBoxes;
    // Lowers the count also when the presenter throws.
    struct Closing { ~Closing() { --openBoxes; } } closing;
    return Presenter()(prompt, buttons, title);
}

bool MessageBoxOpen() { return openBoxes > 0; }

ScopedMessageBoxPresenter::ScopedMessageBoxPresenter(MessageBoxPresenter presenter)
    : previous_(std::exchange(Presenter(), std::move(presenter)))
{
}

ScopedMessageBoxPresenter::~ScopedMessageBoxPresenter() { Presenter() = std::move(previous_); }

} // namespace forms
