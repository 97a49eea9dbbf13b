// Linked into the game's probe only: a capture ends the idle stretch at once
// instead of waiting for someone to dismiss the game-over box.

#include "FrameProbe.h"

#include "forms/MessageBox.h"

#include <QCoreApplication>

namespace {

void DismissGameOver()
{
    static forms::ScopedMessageBoxPresenter dismiss([](const QString&, int, const QString&) {
        FrameProbe::instance().endEarly("caught");
        return forms::vbOK;
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(DismissGameOver)
