#pragma once

#include "forms/Window.h"

// The about window.
class Form3 : public forms::Window
{
public:
    void CloseAbout();

protected:
    QWidget* Build() override;
};
