/*
 * Drives the game window's menu through live Qt widgets and checks what follows from choosing an
 * item: an information window opens, nothing happens, or the game ends. ShownGame shows the window
 * and triggers items by object name, and the tests then read the outcome from the window getters,
 * the count of loaded windows and the program-ended flag. That count and flag are shared by the
 * whole process, so init resets the forms layer before a test and cleanup looks for leftovers
 * after it. Closed widgets are destroyed late, which is why some tests call DeleteRetired before
 * they compare pointers.
 */
#include "support/FormsLayerReset.h"
#include "support/GameFixture.h"
#include "support/MessageBoxStandIn.h"
#include "support/WindowChecks.h"

#include "forms/DefaultFont.h"
#include "forms/KeyRecord.h"
#include "forms/Program.h"
#include "info/AuthorAddress.h"
#include "info/Form2.h"
#include "info/Form3.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <map>

namespace {

// Every top-level widget with that caption, shown or not.
int WindowsTitled(const QString& title)
{
    // Hidden widgets count too, so a result of 1 also shows that no earlier copy of the window
    // lingers unseen.
    int count = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowTitle() == title)
            ++count;
    return count;
}

// Lets a data row name one of the two information windows, so that one test body serves both.
enum class Info { ControlsHelp, About };

// The game window shown, with its menu.
struct ShownGame : GameFixture
{
    // form1 belongs to the base class, so it is fully built by the time this body shows it.
    ShownGame() { form1.Show(); }

    void choose(const char* item)
    {
        // A failed check here returns from choose alone: the test is marked as failed, but its
        // remaining lines still run.
        QAction* action = form1.menuItem(item);
        QVERIFY2(action, item);
        // Triggering the action goes straight to its handler and needs no open menu. Tests about
        // clicks or keys pop the menu up themselves.
        action->trigger();
    }

    // Null until the item is first chosen. After a close and a new choice the same pointer comes
    // back, so isLoaded, not the pointer, tells whether the window is open.
    forms::Window* window(Info info) const
    {
        if (info == Info::ControlsHelp)
            return form1.ControlsHelp();
        return form1.About();
    }

    void open(Info info) { choose(info == Info::ControlsHelp ? "commandes" : "apropos"); }
};

// The control expected to hold the focus when the window opens. It is looked up by object name in
// the widget passed in, so a reopened window needs a fresh call with its new widget.
QWidget* FirstControl(Info info, QWidget* window)
{
    const char* name = info == Info::ControlsHelp ? "Command1" : "Text1";
    return window->findChild<QWidget*>(QLatin1String(name));
}

// Columns of the picture that hold anything but its commonest colour, from the
// first to the last.
int InkWidth(const QImage& picture)
{
    // Counting colours finds the background without knowing it beforehand, so the same measure
    // works on a menu item and on a white canvas. The picture must have at least one pixel,
    // because the largest entry of the map is dereferenced.
    std::map<QRgb, int> uses;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++uses[picture.pixel(x, y)];
    const QRgb background =
        std::max_element(uses.begin(), uses.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    // -1 means that no inked column has been found yet.
    int first = -1, last = -1;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixel(x, y) != background) {
                if (first < 0)
                    first = x;
                // Overwritten at each inked column, so it ends on the rightmost one. One differing
                // pixel settles a column, hence the break.
                last = x;
                break;
            }
        }
    }
    // Both ends count: ink from column 12 to column 60 gives 60 - 12 + 1 = 49. A picture of a
    // single colour gives 0.
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each data row as well. A
// slot ending in _data only supplies the rows for its namesake.
class MenuTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { ResetFormsLayer(); }

    // Runs once the test's local ShownGame has been destroyed, so what it finds has outlived the
    // game.
    void cleanup() { VerifyNoWindowLeft(); }

    void theMenuBarHoldsOneMenu()
    {
        ShownGame game;
        auto* menuBar = game.form1.widget()->findChild<QMenuBar*>();
        QVERIFY(menuBar);
        QCOMPARE(menuBar->actions().size(), 1);
        QAction* menu = menuBar->actions().first();
        QCOMPARE(menu->text(), QStringLiteral("menu"));
        QVERIFY(menu->menu());
        // The other tests find the drop-down by this object name.
        QCOMPARE(menu->menu()->objectName(), QStringLiteral("menu"));
        QVERIFY(menu->shortcut().isEmpty());
    }

    void theItems()
    {
        ShownGame game;
        auto* menu = game.form1.widget()->findChild<QMenu*>(QStringLiteral("menu"));
        QVERIFY(menu);
        const QList<QAction*> items = menu->actions();
        // Must come before the loop, which indexes the two lists of five by the item's position.
        QCOMPARE(items.size(), 5);

        const QStringList names{"commandes", "apropos", "liensinter", "barre", "quitter"};
        const QStringList captions{"commandes", "a propos", "liens internet", "", "quitter"};
        for (int i = 0; i < items.size(); ++i) {
            const QAction* item = items[i];
            QCOMPARE(item->objectName(), names[i]);
            // menuItem must return the very action that sits in the menu, since choose and the
            // other tests rely on that lookup.
            QCOMPARE(game.form1.menuItem(qPrintable(names[i])), item);
            QCOMPARE(item->isSeparator(), names[i] == QLatin1String("barre"));
            QCOMPARE(item->text(), captions[i]);
            // Plain text: no access letter, no shortcut, no check mark.
            QVERIFY(!item->text().contains(u'&'));
            QVERIFY(item->shortcut().isEmpty());
            QVERIFY(!item->isCheckable());
            QVERIFY(!item->menu());
            QVERIFY(item->isEnabled());
            QVERIFY(item->isVisible());
        }
    }

    void theSeparatorCannotBeChosen()
    {
        ShownGame game;
        auto* menu = game.form1.widget()->findChild<QMenu*>(QStringLiteral("menu"));
        // popup returns at once, unlike exec, so the test has to wait for the menu to be exposed
        // before it sends a click.
        menu->popup(game.form1.widget()->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Watching the menu rather than the separator catches any item that the click might set
        // off.
        QSignalSpy chosen(menu, &QMenu::triggered);
        QAction* separator = game.form1.menuItem("barre");
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(separator).center());
        QCOMPARE(chosen.count(), 0);
        QVERIFY(game.form1.isLoaded());
        QCOMPARE(forms::LoadedWindows(), 1);

        // The keyboard passes over it: from "liens internet" down is "quitter".
        menu->popup(game.form1.widget()->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Starts right above the separator: a single Down would stop on "barre" if the keyboard
        // did not skip it.
        menu->setActiveAction(game.form1.menuItem("liensinter"));
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), game.form1.menuItem("quitter"));
        menu->hide();
        QCOMPARE(chosen.count(), 0);
    }

    void theDropDownIsInTheDefaultFont()
    {
        // The drop-down is a window of its own: it must not fall back on the
        // platform's font while the menu bar and the windows use the default.
        ShownGame game;
        auto* menu = game.form1.widget()->findChild<QMenu*>(QStringLiteral("menu"));
        menu->popup(game.form1.widget()->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QCOMPARE(menu->font(), forms::DefaultFont());

        // "commandes" as wide there as in any window's text.
        const QString caption = QStringLiteral("commandes");
        // Both pictures end up in the same opaque format, so that pixel values compare alike. A
        // new QImage holds undefined pixels, hence the fill.
        QImage written(200, 40, QImage::Format_RGB32);
        written.fill(Qt::white);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&written);
            painter.setFont(forms::DefaultFont());
            painter.setPen(Qt::black);
            painter.drawText(written.rect(), Qt::AlignCenter, caption);
        }
        // The item inside the one-pixel frame that the drop-down draws over it.
        const QRect item =
            menu->actionGeometry(game.form1.menuItem("commandes")).adjusted(1, 1, -1, -1);
        const QImage shown = menu->grab(item).toImage().convertToFormat(QImage::Format_RGB32);
        // Widths are compared instead of pixels, because the two pictures differ in size, colours
        // and position of the text.
        QCOMPARE(InkWidth(shown), InkWidth(written));
        menu->hide();
    }

    void liensInternetDoesNothing()
    {
        ShownGame game;
        // Away from the starting place at 50, 50, so that a game started afresh would show in the
        // position.
        game.placePlayer(670, 50);
        auto* menu = game.form1.widget()->findChild<QMenu*>(QStringLiteral("menu"));
        menu->popup(game.form1.widget()->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Counted with the menu already up, so that opening it cannot disturb the comparison.
        const int windowsBefore = QApplication::topLevelWidgets().size();
        QAction* item = game.form1.menuItem("liensinter");
        // Proves that the click reached the item. Without it, a click that missed would pass for
        // an item that does nothing.
        QSignalSpy chosen(item, &QAction::triggered);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QCOMPARE(chosen.count(), 1);
        QTRY_VERIFY(!menu->isVisible());

        QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
        QVERIFY(!game.form1.ControlsHelp());
        QVERIFY(!game.form1.About());
        QVERIFY(game.form1.isLoaded());
        QCOMPARE(forms::LoadedWindows(), 1);
        QCOMPARE(game.module1.PosTop, int16_t(670));
        QCOMPARE(game.module1.PosLeft, int16_t(50));
        QCOMPARE(game.form1.Points, int16_t(0));
    }

    void eachItemsHandler_data()
    {
        // An empty opensTitle stands for an item that opens no window. The bool tells whether the
        // game window is still loaded afterwards.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("opensTitle");
        QTest::addColumn<bool>("gameGoesOn");
        QTest::newRow("commandes") << "commandes" << "commandes" << true;
        QTest::newRow("a propos") << "apropos" << "A propos" << true;
        QTest::newRow("quitter") << "quitter" << "" << false;
    }

    void eachItemsHandler()
    {
        QFETCH(QString, item);
        QFETCH(QString, opensTitle);
        QFETCH(bool, gameGoesOn);
        ShownGame game;
        QVERIFY(!game.form1.ControlsHelp());
        QVERIFY(!game.form1.About());
        game.choose(qPrintable(item));

        QCOMPARE(game.form1.isLoaded(), gameGoesOn);
        // No other window is loaded at this point, so unloading the game window ends the program
        // too.
        QCOMPARE(forms::ProgramEnded(), !gameGoesOn);
        QCOMPARE(bool(game.form1.ControlsHelp()), opensTitle == QLatin1String("commandes"));
        QCOMPARE(bool(game.form1.About()), opensTitle == QLatin1String("A propos"));
        if (!opensTitle.isEmpty()) {
            QCOMPARE(WindowsTitled(opensTitle), 1);
            // The game window and the one just opened.
            QCOMPARE(forms::LoadedWindows(), 2);
        }
        // The casts give both pointers one type, as the braced list needs. The window that was not
        // chosen is null and is skipped.
        for (forms::Window* info : {static_cast<forms::Window*>(game.form1.ControlsHelp()),
                                    static_cast<forms::Window*>(game.form1.About())}) {
            if (info) {
                QVERIFY(info->isLoaded());
                QVERIFY(info->widget()->isVisible());
                // Modeless and without an owner.
                QVERIFY(!info->widget()->parentWidget());
                QVERIFY(!info->widget()->isModal());
            }
        }
    }

    void choosingTwiceGivesOneWindow_data()
    {
        QTest::addColumn<Info>("info");
        QTest::addColumn<QString>("title");
        QTest::newRow("commandes") << Info::ControlsHelp << "commandes";
        QTest::newRow("a propos") << Info::About << "A propos";
    }

    void choosingTwiceGivesOneWindow()
    {
        QFETCH(Info, info);
        QFETCH(QString, title);
        ShownGame game;
        game.open(info);
        forms::Window* window = game.window(info);
        QVERIFY(window);
        // A QPointer turns null when its widget is destroyed, so it can tell a kept widget from a
        // replaced one.
        const QPointer<QWidget> first = window->widget();
        game.open(info);
        // Lets any widget retired by the second choice really go, so that the comparison with
        // first would then fail.
        DeleteRetired();
        QCOMPARE(game.window(info), window);
        QCOMPARE(window->widget(), first.data());
        QCOMPARE(WindowsTitled(title), 1);
        QCOMPARE(forms::LoadedWindows(), 2);
    }

    void bothCanBeOpenTogether()
    {
        ShownGame game;
        game.open(Info::About);
        game.open(Info::ControlsHelp);
        // Choosing "a propos" again with the other window open must not add a third information
        // window: the count stays at 3 with the game.
        game.open(Info::About);
        QCOMPARE(WindowsTitled(QStringLiteral("commandes")), 1);
        QCOMPARE(WindowsTitled(QStringLiteral("A propos")), 1);
        QCOMPARE(forms::LoadedWindows(), 3);
    }

    void afterACloseTheWindowOpensAfresh_data()
    {
        QTest::addColumn<Info>("info");
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("commandes, Quitter") << Info::ControlsHelp << false;
        QTest::newRow("commandes, close box") << Info::ControlsHelp << true;
        QTest::newRow("a propos, Quitter") << Info::About << false;
        QTest::newRow("a propos, close box") << Info::About << true;
    }

    void afterACloseTheWindowOpensAfresh()
    {
        QFETCH(Info, info);
        QFETCH(bool, byCloseBox);
        ShownGame game;
        game.open(info);
        forms::Window* window = game.window(info);
        const QPointer<QWidget> first = window->widget();
        // Moved and changed by the user.
        first->move(first->pos() + QPoint(40, 30));
        if (auto* text = first->findChild<QLineEdit*>(QStringLiteral("Text1")))
            text->setText(QStringLiteral("changed by the user"));
        // Takes the focus off the first control, so that finding it there after the reopening
        // cannot be a leftover.
        FirstControl(info, first)->nextInFocusChain()->setFocus();

        if (byCloseBox) {
            first->close();
        } else {
            // The closing button has a different name in each window. In the controls window,
            // Command1 is the control that gets the focus first.
            const char* quitter = info == Info::ControlsHelp ? "Command5" : "Command1";
            auto* button = first->findChild<QPushButton*>(QLatin1String(quitter));
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QVERIFY(!window->isLoaded());
        QCOMPARE(forms::LoadedWindows(), 1);
        DeleteRetired();
        // The old widget is gone, so the position, text and focus checked below belong to a new
        // one, while the window object itself is kept.
        QVERIFY(!first);

        game.open(info);
        QCOMPARE(game.window(info), window); // the same instance
        QWidget* second = window->widget();
        QVERIFY(second);
        QVERIFY(second->isVisible());
        // The move by 40, 30 has been forgotten.
        QVERIFY(CentredOnTheScreen(second));
        QCOMPARE(second->focusWidget(), FirstControl(info, second));
        if (auto* text = second->findChild<QLineEdit*>(QStringLiteral("Text1")))
            QCOMPARE(text->text(), AuthorWebAddress());
    }

    void theProgramEndsWithTheLastWindow_data()
    {
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("about");
        QTest::addColumn<QString>("gameEnd");
        QTest::newRow("quitter, nothing else open") << false << false << "quitter";
        QTest::newRow("close box, nothing else open") << false << false << "close box";
        QTest::newRow("game over, nothing else open") << false << false << "game over";
        QTest::newRow("quitter, both open") << true << true << "quitter";
        QTest::newRow("close box, help open") << true << false << "close box";
        QTest::newRow("close box, about open") << false << true << "close box";
        QTest::newRow("game over, help open") << true << false << "game over";
        QTest::newRow("game over, both open") << true << true << "game over";
    }

    void theProgramEndsWithTheLastWindow()
    {
        QFETCH(bool, help);
        QFETCH(bool, about);
        QFETCH(QString, gameEnd);
        ShownGame game;
        if (help)
            game.open(Info::ControlsHelp);
        if (about)
            game.open(Info::About);
        // The windows that should remain once the game has gone: with help alone open this is 1,
        // and the program must not have ended yet.
        const int open = int(help) + int(about);

        // In place before the game ends, because a capture asks for a message box.
        MessageBoxStandIn boxes;
        if (gameEnd == QLatin1String("quitter")) {
            game.choose("quitter");
        } else if (gameEnd == QLatin1String("close box")) {
            game.form1.widget()->close();
        } else {
            // Puts the chaser on the player's own cell, so that the dot tick called next finds a
            // capture without waiting for a timer.
            game.placeChaser(game.module1.PosTop, game.module1.PosLeft);
            game.form1.DotTick();
            QCOMPARE(boxes.asked().size(), 1);
        }
        QVERIFY(!game.form1.isLoaded());
        QCOMPARE(forms::LoadedWindows(), open);
        QCOMPARE(forms::ProgramEnded(), open == 0);

        // The information windows stay open and the program runs on until
        // the last of them closes.
        std::vector<forms::Window*> left;
        if (help)
            left.push_back(game.form1.ControlsHelp());
        if (about)
            left.push_back(game.form1.About());
        for (forms::Window* window : left) {
            QVERIFY(window->isLoaded());
            QVERIFY(window->widget()->isVisible());
        }
        // Lets the event loop run, so that an end of the program that was merely queued would show
        // in the loop below.
        QTest::qWait(20);
        // With both open, the loaded count goes from 2 to 1 to 0. With neither open the loop is
        // skipped and the program must have ended already.
        while (!left.empty()) {
            QVERIFY(!forms::ProgramEnded());
            left.back()->widget()->close();
            left.pop_back();
            QCOMPARE(forms::LoadedWindows(), int(left.size()));
        }
        QVERIFY(forms::ProgramEnded());
    }

    void theGameGoesOnWhileAnInformationWindowHasTheFocus_data()
    {
        QTest::addColumn<Info>("info");
        QTest::newRow("commandes") << Info::ControlsHelp;
        QTest::newRow("a propos") << Info::About;
    }

    void theGameGoesOnWhileAnInformationWindowHasTheFocus()
    {
        QFETCH(Info, info);
        ShownGame game;
        game.open(info);
        QWidget* window = game.window(info)->widget();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), FirstControl(info, window));

        // Only the dot tick writes the points line.
        game.form1.Label2.setCaption(QString());
        QTRY_COMPARE_WITH_TIMEOUT(game.form1.Label2.caption(),
                                  QStringLiteral("nombres de points: 0"), 500);
        // Writing to the game window must not have taken the activation away.
        QVERIFY(window->isActiveWindow());
    }

    void anArrowKeyInTheTextBoxMovesThePlayer()
    {
        // Installed because the key goes to a widget here, instead of being written straight into
        // the record.
        forms::KeyRecord::instance().install();
        ShownGame game;
        // Drops earlier presses, which would otherwise move the player at the next tick.
        forms::KeyRecord::instance().clear();
        game.placePlayer(50, 670); // left and right are open
        game.open(Info::About);
        QWidget* window = game.form1.About()->widget();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* text = window->findChild<QLineEdit*>(QStringLiteral("Text1"));
        QCOMPARE(QApplication::focusWidget(), text);
        const int caret = text->cursorPosition();

        // One key does two things: the caret moves one character at once, and the timer's next
        // tick moves the player one cell, from 670 to 670 + 620 = 1290.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(text->cursorPosition(), caret + 1);
        QTRY_COMPARE_WITH_TIMEOUT(game.module1.PosLeft, int16_t(1290), 1000);
        QCOMPARE(game.module1.PosTop, int16_t(50));
        QVERIFY(game.form1.Picture1.isVisible()); // facing right
        QCOMPARE(text->text(), AuthorWebAddress());
    }
};

QTEST_MAIN(MenuTest)
#include "tst_menu.moc"
