#pragma once

#include "forms/Window.h"

// The controls-help window: four arrow buttons laid out like the arrow keys,
// each joined by a line to the label that names its move, and "Quitter".
class Form2 : public forms::Window
{
public:
    // Command5's click.
    void CloseControlsHelp();

protected:
    QWidget* Build() override;
};
