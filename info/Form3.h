#pragma once

#include "forms/Window.h"

// The about window: the author's message, the author's web address in a
// text box, and "Quitter".
class Form3 : public forms::Window
{
public:
    // Command1's click.
    void CloseAbout();

protected:
    QWidget* Build() override;
};
