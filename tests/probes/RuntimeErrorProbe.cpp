// Runs a window whose timer overflows, with the default error boundary: the
// test that starts it expects the error's message and a non-zero status.

#include "forms/Arithmetic.h"
#include "forms/MessageBox.h"
#include "forms/Program.h"
#include "forms/Window.h"

#include <QApplication>

#include <cstdio>

namespace {

class OverflowingWindow : public forms::Window
{
public:
    OverflowingWindow()
    {
        DeclareTimer(10, [] {
            forms::CheckedAdd(int16_t(32767), int16_t(1));
            std::printf("after the error\n");
        });
    }

protected:
    QWidget* Build() override { return new QWidget(nullptr, forms::FixedDialogFlags()); }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    forms::ScopedMessageBoxPresenter presenter([](const QString& prompt, int, const QString&) {
        std::printf("box: %s\n", qPrintable(prompt));
        std::fflush(stdout);
        return forms::vbOK;
    });
    OverflowingWindow window;
    return forms::Run(window);
}
