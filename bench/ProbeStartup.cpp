// Linked into each probe program: the probe is in place from the moment the
// application object exists, before the program's own main() goes on.

#include "FrameProbe.h"

#include <QCoreApplication>

namespace {

void StartProbe() { FrameProbe::instance().install(); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
