/*
 * Exercises the game window through Qt Test: the start state, the drawn pixels, the repainting
 * after a tick, the timers, and the closing of the program. A test builds its own game, shows the
 * form when it needs a window, and then reads element properties, grabs the surface as an image,
 * or watches paint events through an event filter. Positions are given in twips and turned into
 * pixels before an image is sampled. The forms layer keeps state outside the form, such as the
 * count of loaded windows and the ended flag, so the tests run between a reset and a check for
 * leftover windows.
 */
#include "support/FormsLayerReset.h"
#include "support/GameFixture.h"
#include "support/ScriptedRandom.h"
#include "support/WindowChecks.h"

#include "assets/Pictures.h"
#include "forms/KeyRecord.h"
#include "forms/Program.h"
#include "forms/Surface.h"
#include "forms/Twips.h"
#include "game/Form1Layout.h"

#include <QApplication>
#include <QMenuBar>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QtTest>

namespace {

QColor PixelAt(const QImage& image, int leftTwips, int topTwips)
{
    return image.pixelColor(forms::TwipsToPixels(leftTwips), forms::TwipsToPixels(topTwips));
}

// The colour tests use ranges, not exact values, and they overlap: (255, 220, 0) passes both
// IsYellow and IsGolden, while (255, 190, 0) is golden only.
bool IsYellow(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; }
bool IsBlue(QColor c) { return c.blue() > 120 && c.red() < 40 && c.green() < 40; }
bool IsWhite(QColor c) { return c.red() == 255 && c.green() == 255 && c.blue() == 255; }
bool IsBlack(QColor c) { return c.red() < 20 && c.green() < 20 && c.blue() < 20; }
bool IsGolden(QColor c) { return c.red() > 200 && c.green() > 170 && c.blue() < 100; }

// Remembers where the sprites stood when the surface first painted.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const Form1& form1) : form1_(form1) {}
    bool seen = false;
    bool onlyTheStartShowed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The seen flag latches the first paint event, so later moves by the timers cannot alter
        // the result. The filter runs before the watched object handles the event, so the values
        // are those about to be painted.
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            onlyTheStartShowed = form1_.Picture1.isVisible() && form1_.Picture1.top() == 50.0f &&
                                 form1_.Picture1.left() == 50.0f && !form1_.Picture2.isVisible() &&
                                 !form1_.Picture3.isVisible() && !form1_.Picture4.isVisible() &&
                                 form1_.Picture5.top() == 3150.0f && form1_.Picture5.left() == 4390.0f;
        }
        // The base filter returns false, which lets the event go on to its receiver; the window
        // still paints normally.
        return QObject::eventFilter(watched, event);
    }

private:
    const Form1& form1_;
};

// What a widget painted since it was last cleared.
class PaintRecorder : public QObject
{
public:
    QRegion painted;
    int paints = 0;
    void clear()
    {
        painted = QRegion();
        paints = 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // Regions add up over several paint events until clear is called, so a change painted
            // in two parts compares equal to one painted at once. The cast holds because the type
            // was checked first.
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Paints what the last changes asked for, as the event loop would next,
// without delivering any timer event.
void PaintPending() { QCoreApplication::sendPostedEvents(); }

} // namespace

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function and cleanup after it, once the test's local
    // objects are gone. Tests that show a form therefore unload or close it themselves before they
    // end.
    void init() { ResetFormsLayer(); }

    void cleanup() { VerifyNoWindowLeft(); }

    void theStartState()
    {
        GameFixture game;
        const Form1& form1 = game.form1;
        // QCOMPARE wants both sides to have the same type, hence the casts of the expected
        // numbers.
        QCOMPARE(game.module1.PosTop, int16_t(50));
        QCOMPARE(game.module1.PosLeft, int16_t(50));
        for (const forms::PictureBox* eater : {&form1.Picture1, &form1.Picture2, &form1.Picture3,
                                               &form1.Picture4}) {
            QCOMPARE(eater->top(), 50.0f);
            QCOMPARE(eater->left(), 50.0f);
            // All four boxes share one place, and only Picture1 may be visible there. The test has
            // not called Show, so visibility here belongs to the element and not to a window on
            // screen.
            QCOMPARE(eater->isVisible(), eater == &form1.Picture1);
        }
        QCOMPARE(form1.Picture5.top(), 3150.0f);
        QCOMPARE(form1.Picture5.left(), 4390.0f);
        QVERIFY(form1.Picture5.isVisible());
        for (const auto& element : form1.elements())
            if (element->name().startsWith(QLatin1String("Image")))
                QVERIFY2(element->isVisible(), qPrintable(element->name()));
        QCOMPARE(form1.Points, int16_t(0));
        QCOMPARE(form1.Label2.caption(), QString());
        // Everything else starts at zero.
        QCOMPARE(game.module1.CellKind, int16_t(0));
        QCOMPARE(game.module1.WeightRight + game.module1.WeightLeft + game.module1.WeightUp +
                     game.module1.WeightDown,
                 0);
        QCOMPARE(game.module1.LastMove, uint8_t(0));
        QCOMPARE(game.module1.HuntDir, uint8_t(0));
        QCOMPARE(form1.DistV + form1.DistH + form1.SideV + form1.SideH + form1.SavedTop +
                     form1.SavedLeft,
                 0);
    }

    void theElements()
    {
        GameFixture game;
        QCOMPARE(game.form1.elements().size(), std::size_t(33));
        // Every image shows its picture whole and unstretched.
        for (const auto& element : game.form1.elements()) {
            if (const auto* image = dynamic_cast<const forms::Image*>(element.get())) {
                QVERIFY(image->picture());
                // With 15 twips to a pixel, a picture 20 pixels wide needs an element 300 twips
                // wide.
                QCOMPARE(image->picture()->size() * forms::TwipsPerPixel,
                         QSize(image->width(), image->height()));
            }
        }
        QCOMPARE(game.form1.Picture5.pixelRect().size(), QSize(39, 43));
    }

    void everyElementShowsItsStoredPicture()
    {
        // The pictures drawn once for the program, not copies, and each the
        // one its stored element names: the four facings are alike in size.
        GameFixture game;
        const auto& elements = game.form1.elements();
        // Equal sizes make index i valid in both lists; a failed QCOMPARE leaves the function
        // before the loop. The loop also fixes the order, since names are compared position by
        // position.
        QCOMPARE(elements.size(), form1::Elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const form1::StoredElement& stored = form1::Elements[i];
            const forms::Element* element = elements[i].get();
            QCOMPARE(element->name(), QLatin1String(stored.name.data(), qsizetype(stored.name.size())));
            const QImage* shown = nullptr;
            if (const auto* box = dynamic_cast<const forms::PictureBox*>(element))
                shown = box->picture();
            else if (const auto* image = dynamic_cast<const forms::Image*>(element))
                shown = image->picture();
            else
                continue;
            // Compares addresses, not pixels, so an equal copy of the picture would fail. Elements
            // that are neither a PictureBox nor an Image have been skipped by now.
            QVERIFY2(shown == &assets::GamePicture(stored.picture), qPrintable(element->name()));
        }
    }

    void theWindow()
    {
        GameFixture game;
        game.form1.Show();
        QWidget* window = game.form1.widget();
        QVERIFY(window);
        QVERIFY(window->isVisible());

        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // With this hint set, Qt takes the title bar buttons from the flags given instead of
        // adding its defaults, so the missing minimize and maximize hints count.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());

        QCOMPARE(game.form1.surface()->size(), QSize(762, 524));
        auto* menuBar = window->findChild<QMenuBar*>();
        QVERIFY(menuBar);
        // QRect::bottom() is the last row inside the rectangle, so the surface starts one row
        // below it, with neither gap nor overlap.
        QCOMPARE(game.form1.surface()->geometry().top(), menuBar->geometry().bottom() + 1);
        QCOMPARE(window->size(), QSize(762, 524 + menuBar->height()));

        const QString caption = window->windowTitle();
        // 79 spaces, 6 letters, 55 spaces and 20 characters of address make 160.
        QCOMPARE(caption.size(), 160);
        QCOMPARE(caption, QString(79, ' ') + "GOBLUX" + QString(55, ' ') + "https://goblux.test/");

        QVERIFY(CentredOnTheScreen(window));
        game.form1.Unload();
    }

    void theStoredPlacesNeverShow()
    {
        Module1 module1;
        Form1 form1(module1);
        FirstPaint firstPaint(form1);
        // Installed on the application and before Show, so that even a paint event delivered while
        // the form is being shown is caught.
        QApplication::instance()->installEventFilter(&firstPaint);
        form1.Show();
        QVERIFY(QTest::qWaitForWindowExposed(form1.widget()));
        QTRY_VERIFY(firstPaint.seen);
        QApplication::instance()->removeEventFilter(&firstPaint);
        QVERIFY(firstPaint.onlyTheStartShowed);
        form1.Unload();
    }

    void theDrawnWindow()
    {
        GameFixture game;
        game.form1.Show();
        // grab renders the surface into a pixmap by itself, so this test needs no wait for the
        // window to be exposed.
        const QImage field = game.form1.surface()->grab().toImage();
        QCOMPARE(field.size(), QSize(762, 524));

        // The eater (behind its mouth) in the top-left cell, the chaser in its start cell.
        QVERIFY(IsYellow(PixelAt(field, 50 + 200, 50 + 307)));
        QVERIFY(IsBlue(PixelAt(field, 4390 + 150, 3150 + 90)));
        // Nothing at the stored places of the hidden facings.
        QVERIFY(IsBlack(PixelAt(field, 5970 + 300, 90 + 300)));
        QVERIFY(IsBlack(PixelAt(field, 4710 + 300, 180 + 300)));

        // The seven dots inside the bracket's rectangle show in front of it.
        for (const char* name : {"Image6", "Image8", "Image9", "Image10", "Image11", "Image12",
                                 "Image13"}) {
            const forms::Image* image = nullptr;
            for (const auto& element : game.form1.elements())
                if (element->name() == QLatin1String(name))
                    image = dynamic_cast<const forms::Image*>(element.get());
            QVERIFY(image);
            QVERIFY2(IsGolden(PixelAt(field, image->left() + 52, image->top() + 52)), name);
        }

        // The bar in front of the bracket shows whole along its middle row.
        const int barMiddleTop = 2490 + 21 * 15;
        for (int x = 16; x <= 100; ++x)
            QVERIFY2(IsWhite(PixelAt(field, 2640 + x * 15, barMiddleTop)), qPrintable(QString::number(x)));

        // The T's bar shows whole where it crosses the U's rectangle.
        const int barMiddleLeft = 6660 + 36 * 15;
        for (int top = 3075; top < 3600; top += 15)
            QVERIFY2(IsWhite(PixelAt(field, barMiddleLeft, top)), qPrintable(QString::number(top)));

        // The points line: grey, from its top to the client area's bottom and right edges.
        const QColor grey = field.pixelColor(0, 478);
        QVERIFY(!IsBlack(grey));
        QCOMPARE(field.pixelColor(761, 523), grey);
        QCOMPARE(field.pixelColor(380, 523), grey);
        QVERIFY(IsBlack(field.pixelColor(0, 477)));
        game.form1.Unload();
    }

    void anEaterStandsInFrontOfTheChaser()
    {
        GameFixture game;
        game.placeChaser(50, 50);
        game.form1.Show();
        const QImage field = game.form1.surface()->grab().toImage();
        QVERIFY(IsYellow(PixelAt(field, 50 + 200, 50 + 307)));
        // Only the chaser's lower rim reaches below the eater's box.
        QVERIFY(!IsBlue(PixelAt(field, 50 + 300, 50 + 500)));
        game.form1.Unload();
    }

    void aTickRepaintsOnlyWhatChanged()
    {
        GameFixture game;
        game.form1.Show();
        PaintRecorder recorder;
        game.form1.surface()->installEventFilter(&recorder);
        // Waits for the first full paint, which would otherwise land in the regions measured
        // below. The event loop runs during this wait, so game timers may fire too.
        QTRY_VERIFY(recorder.paints > 0);
        // Brings the points text up to date first, so that the second tick has nothing to change.
        game.form1.DotTick();
        PaintPending();

        recorder.clear();
        game.form1.DotTick(); // the same points text again
        PaintPending();
        QVERIFY2(recorder.painted.isEmpty(), "a dot tick without a change repaints nothing");

        const QRect eaterBefore = game.form1.Picture1.pixelRect();
        // The tick takes no argument; the key reaches it through the shared KeyRecord instance, so
        // it must be pressed beforehand.
        forms::KeyRecord::instance().press(forms::VK_RIGHT);
        game.form1.PlayerTick();
        const QRect eaterAfter = game.form1.Picture1.pixelRect();
        QVERIFY(eaterAfter != eaterBefore);
        PaintPending();
        // The old place must be repainted to remove the sprite and the new one to draw it, and
        // nothing beyond these two. No clear is needed before this step because the region was
        // just found empty.
        QCOMPARE(recorder.painted, QRegion(eaterBefore) + QRegion(eaterAfter));

        game.placeChaser(3150, 4390); // where it starts, whatever a timer did meanwhile
        PaintPending();
        recorder.clear();
        const QRect chaserBefore = game.form1.Picture5.pixelRect();
        // Set up before the tick and kept in scope during it, since ChaserTick is not handed the
        // object. The four scripted draws make the chaser's step the same on every run.
        ScriptedRandom random{{ScriptedRandom::drawFor(0), ScriptedRandom::drawFor(9),
                               ScriptedRandom::drawFor(0), ScriptedRandom::drawFor(0)}};
        game.form1.ChaserTick(); // one step left
        const QRect chaserAfter = game.form1.Picture5.pixelRect();
        QVERIFY(chaserAfter != chaserBefore);
        PaintPending();
        QCOMPARE(recorder.painted, QRegion(chaserBefore) + QRegion(chaserAfter));
        game.form1.Unload();
    }

    void theTimersRunFromTheLoad()
    {
        GameFixture game;
        game.form1.Show();
        QCOMPARE(game.form1.Label2.caption(), QString());
        // The test calls no tick itself, so the text can only come from a timer running in the
        // event loop that this macro spins, within 500 milliseconds.
        QTRY_COMPARE_WITH_TIMEOUT(game.form1.Label2.caption(), QStringLiteral("nombres de points: 0"),
                                  500);
        game.form1.Unload();
    }

    void closingTheGameWindowEndsTheProgram()
    {
        GameFixture game;
        game.form1.Show();
        QVERIFY(!forms::ProgramEnded());
        // close delivers the close event before it returns, so the results can be checked at once
        // without running the event loop.
        game.form1.widget()->close();
        QVERIFY(!game.form1.isLoaded());
        QVERIFY(forms::ProgramEnded());
        game.form1.QuitGame(); // closing again does nothing
        // The count must stay at zero after the second request, not drop below it.
        QCOMPARE(forms::LoadedWindows(), 0);
    }
};

// Expands to a main that creates the QApplication, which must exist before any widget, and runs
// the private slots in the order they are declared.
QTEST_MAIN(WindowTest)
#include "tst_window.moc"
