// Writes a picture of the game window as it stands a moment after start-up:
//   goblux-screenshot <file.png>
// Run with QT_QPA_PLATFORM=offscreen to make it without a display.

#include "game/Form1.h"
#include "game/Module1.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file.png>\n", argv[0]);
        return 2;
    }
    Module1 module1;
    Form1 form1(module1);
    form1.Show();
    int status = 1;
    // After the first dot tick has written the points line.
    QTimer::singleShot(120, [&] {
        status = form1.widget()->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
        form1.Unload();
        QCoreApplication::exit();
    });
    QCoreApplication::exec();
    return status;
}
