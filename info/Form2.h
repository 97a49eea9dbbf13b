#pragma once

#include "forms/Window.h"

// The controls-help window.
class Form2 : public forms::Window
{
public:
    void CloseControlsHelp();

protected:
    QWidget* Build() override;
};
