#include "Form2.h"

// Placeholder until the window's controls land.
QWidget* Form2::Build()
{
    auto* window = new QWidget(nullptr, forms::FixedToolWindowFlags());
    window->setWindowTitle(QStringLiteral("commandes"));
    window->setFixedSize(284, 229);
    return window;
}

void Form2::CloseControlsHelp() { Unload(); }
