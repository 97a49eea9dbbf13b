// The yardstick of the game's start-up and idle cost: an empty Qt window with
// the game window's client size and menu bar, repainting the rectangle of the
// game's points line 20 times a second, as the game's dot tick may.

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("empty"));
    auto* menuBar = new QMenuBar(&window);
    QMenu* menu = menuBar->addMenu(QStringLiteral("menu"));
    menu->addAction(QStringLiteral("commandes"));
    menu->addAction(QStringLiteral("a propos"));
    menu->addAction(QStringLiteral("liens internet"));
    menu->addSeparator();
    menu->addAction(QStringLiteral("quitter"));

    auto* client = new QWidget(&window);
    client->setFixedSize(762, 524);
    client->setAutoFillBackground(true);
    client->setPalette(QPalette(Qt::black));

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(client);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The points line: 762 x 46 pixels at the bottom of the client area.
    QTimer pointsLine;
    pointsLine.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pointsLine, &QTimer::timeout, client,
                     [client] { client->update(0, 478, 762, 46); });
    pointsLine.start(50);

    window.show();
    return QApplication::exec();
}
