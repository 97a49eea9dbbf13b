/*
 * Each request for a box is recorded first, so whileOpen already finds it in asked(), and is then
 * answered vbOK.
 */
#include "MessageBoxStandIn.h"

MessageBoxStandIn::MessageBoxStandIn()
    : scope_([this](const QString& prompt, int buttons, const QString& title) {
          return present(prompt, buttons, title);
      })
{
}

int MessageBoxStandIn::present(const QString& prompt, int buttons, const QString& title)
{
    asked_.append({prompt, buttons, title});
    if (whileOpen)
        whileOpen();
    return forms::vbOK;
}
