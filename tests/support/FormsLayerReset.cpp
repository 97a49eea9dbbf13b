#include "FormsLayerReset.h"

#include "forms/KeyRecord.h"
#include "forms/MessageBox.h"
#include "forms/Program.h"
#include "forms/Random.h"

#include <QtTest>

void ResetFormsLayer()
{
    forms::ResetProgramEnded();
    forms::SetFatalHandler({});
    forms::KeyRecord::instance().clear();
    // The generator starts from the clock again, as at a program's start.
    forms::Randomize();
    // A box is open only while its MsgBox call runs; none may be left over.
    QVERIFY2(!forms::MessageBoxOpen(), "a message box of an earlier test is still open");
}
