#include "Form3.h"

// Placeholder until the window's controls land.
QWidget* Form3::Build()
{
    auto* window = new QWidget(nullptr, forms::FixedToolWindowFlags());
    window->setWindowTitle(QStringLiteral("A propos"));
    window->setFixedSize(311, 172);
    return window;
}

void Form3::CloseAbout() { Unload(); }
