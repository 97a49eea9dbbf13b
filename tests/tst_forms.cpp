/*
 * Runs the forms layer through QtTest: checked arithmetic, twip conversion, repaint requests, the
 * key record, and the life of windows from load to program end. Some of this state, such as the
 * count of loaded windows and the recorded key presses, is shared by the whole process, so init
 * resets the layer before each test and cleanup checks that no window remains. The window classes
 * at the top turn ticks and loads into counters, which the tests read while Qt's event loop runs.
 * Tests that open a message box create a MessageBoxWatcher first, because MsgBox blocks its
 * caller.
 */
#include "support/FormsLayerReset.h"
#include "support/MessageBoxWatcher.h"
#include "support/WindowChecks.h"

#include "forms/Arithmetic.h"
#include "forms/Elements.h"
#include "forms/KeyRecord.h"
#include "forms/MessageBox.h"
#include "forms/Program.h"
#include "forms/RuntimeError.h"
#include "forms/Twips.h"
#include "forms/Window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// A window with one timer and a line edit, counting its ticks.
class CountingWindow : public forms::Window
{
public:
    // The timer is declared before any widget exists; firstTickComesOneIntervalAfterTheLoad checks
    // that its interval counts from the load. The default of 10 ms gives a test several ticks in a
    // short wait.
    explicit CountingWindow(int intervalMs = 10, Qt::WindowFlags flags = forms::FixedDialogFlags())
        : flags_(flags)
    {
        DeclareTimer(intervalMs, [this] {
            ++ticks;
            // Only one tick is timed: the -1 is replaced once, and isValid() keeps elapsed() from
            // being read on a clock that was never started.
            if (firstTick.isValid() && firstTickAfterMs < 0)
                firstTickAfterMs = firstTick.elapsed();
            if (onTick)
                onTick();
        });
    }

    int ticks = 0;
    int loads = 0;
    QElapsedTimer firstTick;
    // -1 means that no tick has been timed yet. A later load restarts the clock but does not bring
    // the -1 back.
    qint64 firstTickAfterMs = -1;
    // Optional work that a test runs inside the timer handler, after the tick has been counted.
    std::function<void()> onTick;

protected:
    // Runs for each load, so a window shown again after Unload gets a new widget. The line edit is
    // the one control that can take the focus.
    QWidget* Build() override
    {
        auto* widget = new QWidget(nullptr, flags_);
        widget->setWindowTitle(QStringLiteral("counting"));
        auto* layout = new QVBoxLayout(widget);
        layout->addWidget(new QLineEdit(widget));
        return widget;
    }
    void Loaded() override
    {
        ++loads;
        firstTick.start();
    }

private:
    Qt::WindowFlags flags_;
};

// A counting window whose second timer opens one message box.
class BoxOpeningWindow : public CountingWindow
{
public:
    BoxOpeningWindow()
    {
        DeclareTimer(15, [this] {
            if (boxShown)
                return;
            // Set before the call, because MsgBox returns only after the box is closed. Set
            // afterwards, a tick during the box could open a second one.
            boxShown = true;
            forms::MsgBox(QStringLiteral("prompt"), forms::vbCritical, QStringLiteral("title"));
        });
    }

    bool boxShown = false;
};

// Records what an element asks to repaint.
class RecordingSink : public forms::RepaintSink
{
public:
    // Rectangles are kept in call order and not merged, so a test can tell the old place from the
    // new one and count the requests.
    void invalidate(const QRect& pixels) override { rects.append(pixels); }
    QList<QRect> rects;
};

} // namespace

class FormsTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init and cleanup around each data row too, so rows cannot pass state to one
    // another.
    void init() { ResetFormsLayer(); }

    void cleanup() { VerifyNoWindowLeft(); }

    void add16_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("sum");
        QTest::addColumn<bool>("overflows");
        QTest::newRow("small") << 50 << 620 << 670 << false;
        // 32147 + 620 = 32767 is the largest int16_t and still fits; one more must raise an error
        // and not wrap to -32768. The 0 in an overflow row is only a filler that add16 does not
        // compare.
        QTest::newRow("up to the top") << 32147 << 620 << 32767 << false;
        QTest::newRow("one past the top") << 32767 << 1 << 0 << true;
        QTest::newRow("down to the bottom") << -32148 << -620 << -32768 << false;
        QTest::newRow("one past the bottom") << -32768 << -1 << 0 << true;
        QTest::newRow("extremes cancel") << -32768 << 32767 << -1 << false;
    }

    void add16()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, sum);
        QFETCH(bool, overflows);
        if (overflows) {
            QVERIFY_THROWS_EXCEPTION(forms::RuntimeError, forms::CheckedAdd(int16_t(a), int16_t(b)));
        } else {
            QCOMPARE(forms::CheckedAdd(int16_t(a), int16_t(b)), sum);
        }
    }

    void sub16_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("difference");
        QTest::addColumn<bool>("overflows");
        QTest::newRow("a step up") << 670 << 620 << 50 << false;
        QTest::newRow("below zero") << 50 << 620 << -570 << false;
        QTest::newRow("one past the bottom") << -32768 << 1 << 0 << true;
        // 0 - (-32768) would be 32768, one above the largest int16_t, while -1 - (-32768) is 32767
        // and fits.
        QTest::newRow("minus the bottom") << 0 << -32768 << 0 << true;
        QTest::newRow("to the top") << -1 << -32768 << 32767 << false;
    }

    void sub16()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, difference);
        QFETCH(bool, overflows);
        if (overflows) {
            QVERIFY_THROWS_EXCEPTION(forms::RuntimeError, forms::CheckedSub(int16_t(a), int16_t(b)));
        } else {
            QCOMPARE(forms::CheckedSub(int16_t(a), int16_t(b)), difference);
        }
    }

    void overflowIsErrorSix()
    {
        try {
            forms::CheckedAdd(int16_t(32767), int16_t(1));
            // Reached only if CheckedAdd returned normally, so a missing error cannot pass as
            // success.
            QFAIL("no error raised");
        } catch (const forms::RuntimeError& error) {
            QCOMPARE(error.number(), 6);
            QCOMPARE(error.message(), QStringLiteral("Run-time error '6':\n\nOverflow"));
        }
    }

    void toInt16_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("rounded");
        QTest::addColumn<bool>("overflows");
        QTest::newRow("whole") << 4390.0f << 4390 << false;
        QTest::newRow("below a half") << 2.4f << 2 << false;
        QTest::newRow("above a half") << 2.6f << 3 << false;
        QTest::newRow("half to even, down") << 2.5f << 2 << false;
        QTest::newRow("half to even, up") << 3.5f << 4 << false;
        QTest::newRow("negative half") << -2.5f << -2 << false;
        QTest::newRow("top") << 32767.0f << 32767 << false;
        // The range applies to the rounded value. 32767.5 goes to the even neighbour 32768 and
        // overflows, while -32768.5 goes to the even -32768 and fits.
        QTest::newRow("rounds past the top") << 32767.5f << 0 << true;
        QTest::newRow("bottom") << -32768.0f << -32768 << false;
        QTest::newRow("rounds to the bottom") << -32768.5f << -32768 << false;
        QTest::newRow("rounds past the bottom") << -32768.6f << 0 << true;
        QTest::newRow("far out") << 1e9f << 0 << true;
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 0 << true;
        // NaN compares false with both limits, so a check that only asks whether the value is too
        // small or too large would let it through.
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 0 << true;
    }

    void toInt16()
    {
        QFETCH(float, value);
        QFETCH(int, rounded);
        QFETCH(bool, overflows);
        if (overflows) {
            QVERIFY_THROWS_EXCEPTION(forms::RuntimeError, forms::ToInt16(value));
        } else {
            QCOMPARE(forms::ToInt16(value), rounded);
        }
    }

    void everyInt16IsExactInSingle()
    {
        // The counter is an int because an int16_t could never exceed 32767, and the loop would
        // not end.
        for (int value = -32768; value <= 32767; ++value) {
            const float single = forms::ToSingle(int16_t(value));
            // Uses != because QCOMPARE is fuzzy for floats. A float has 24 significant bits, so it
            // holds each 16-bit integer exactly.
            if (forms::ToInt16(single) != value || single != float(value))
                QFAIL(qPrintable(QStringLiteral("%1 is not exact").arg(value)));
        }
    }

    void toText_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "0";
        QTest::newRow("twenty") << 20 << "20";
        QTest::newRow("negative") << -570 << "-570";
        QTest::newRow("top") << 32767 << "32767";
        QTest::newRow("bottom") << -32768 << "-32768";
    }

    void toText()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(forms::ToText(int16_t(value)), text);
    }

    void singleFaults()
    {
        const float huge = std::numeric_limits<float>::max();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // Plain float arithmetic would carry on with infinity or NaN in these four cases; the
        // layer must raise an error at the operation itself.
        QVERIFY_THROWS_EXCEPTION(forms::RuntimeError, forms::SingleAdd(huge, huge));
        QVERIFY_THROWS_EXCEPTION(forms::RuntimeError, forms::SingleSub(huge, -huge));
        QVERIFY_THROWS_EXCEPTION(forms::RuntimeError, forms::SingleMul(huge, 10.0f));
        QVERIFY_THROWS_EXCEPTION(forms::RuntimeError, forms::SingleSub(nan, 1.0f));
        QCOMPARE(forms::SingleSub(4390.0f, 620.0f), 3770.0f);
        QCOMPARE(forms::SingleMul(0.97f, 10.0f), 0.97f * 10.0f);
    }

    void twips_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        // A pixel is 15 twips, rounded to the nearest: 50 / 15 = 3.33 gives 3, and 4390 / 15 =
        // 292.67 gives 293.
        QTest::newRow("cell origin") << 50 << 3;
        QTest::newRow("one cell") << 620 << 41;
        QTest::newRow("chaser start left") << 4390 << 293;
        QTest::newRow("left of the window") << -210 << -14;
        QTest::newRow("client width") << 11430 << 762;
        QTest::newRow("client height") << 7860 << 524;
    }

    void twips()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(forms::TwipsToPixels(twips), pixels);
    }

    void spriteBoxesKeepTheirSize()
    {
        // Wherever a 620-twip box stands, it is 41 pixels: the picture fills it.
        for (int k = 0; k < 20; ++k) {
            // The size must be converted by itself and not as the difference of two rounded edges.
            // For k = 0 the edges at 50 and 670 twips round to 3 and 45, which would make the box
            // 42 pixels wide.
            const QRect box = forms::TwipsRect(50 + 620 * k, 50 + 620 * k, 620, 620);
            QCOMPARE(box.size(), QSize(41, 41));
        }
    }

    void pictureBoxReadsBackWhatWasSet()
    {
        forms::PictureBox box(QStringLiteral("box"), 0, 0, 620, 620, nullptr);
        box.setTop(3150.0f);
        box.setLeft(4390.0f);
        QCOMPARE(box.top(), 3150.0f);
        QCOMPARE(box.left(), 4390.0f);
        box.setVisible(false);
        // A quarter of a twip is far below a pixel, so this shows that the position is kept as set
        // and not rounded to whole twips or pixels.
        box.setLeft(0.25f);
        QCOMPARE(box.left(), 0.25f);
        QCOMPARE(box.top(), 3150.0f);
        QVERIFY(!box.isVisible());
    }

    void aStepRepaintsItsOldAndNewRectangles()
    {
        // Declared before the box that is given its address, so the sink is destroyed after the
        // box.
        RecordingSink sink;
        forms::PictureBox box(QStringLiteral("box"), 50, 50, 620, 620, nullptr);
        box.attach(&sink);
        box.setLeft(670.0f);
        // Left 50 is pixel 3 and left 670 is pixel 45, so one rectangle erases the old place and
        // the other draws the new one. The outer parentheses keep the comma in the braces from
        // splitting the macro's arguments.
        QCOMPARE(sink.rects, (QList<QRect>{QRect(3, 3, 41, 41), QRect(45, 3, 41, 41)}));

        sink.rects.clear();
        box.setLeft(670.0f);
        QVERIFY2(sink.rects.isEmpty(), "setting the same place repaints nothing");

        box.setVisible(false);
        QCOMPARE(sink.rects, QList<QRect>{QRect(45, 3, 41, 41)});
        sink.rects.clear();
        box.setTop(670.0f);
        QVERIFY2(sink.rects.isEmpty(), "a hidden box moves unseen");
    }

    void sameCaptionRepaintsNothing()
    {
        RecordingSink sink;
        forms::Label label(QStringLiteral("label"), 0, 7170, 11445, 765);
        label.attach(&sink);
        label.setCaption(QStringLiteral("nombres de points: 0"));
        QCOMPARE(sink.rects.size(), 1);
        label.setCaption(QStringLiteral("nombres de points: 0"));
        QCOMPARE(sink.rects.size(), 1);
        label.setCaption(QStringLiteral("nombres de points: 1"));
        QCOMPARE(sink.rects.size(), 2);
    }

    void keyRecordIsSetByAPressAndClearedByTheQuery()
    {
        auto& keys = forms::KeyRecord::instance();
        QCOMPARE(forms::GetAsyncKeyState(forms::VK_DOWN), int16_t(0));
        // Two presses leave the same record as one: the first query for VK_DOWN gives 1 and the
        // next gives 0. The query for VK_RIGHT in between must not clear it.
        keys.press(forms::VK_DOWN);
        keys.press(forms::VK_DOWN);
        QCOMPARE(forms::GetAsyncKeyState(forms::VK_RIGHT), int16_t(0));
        QCOMPARE(forms::GetAsyncKeyState(forms::VK_DOWN), int16_t(1));
        QCOMPARE(forms::GetAsyncKeyState(forms::VK_DOWN), int16_t(0));
    }

    void keyRecordSeesKeysOfAnyWidgetAndLetsThemThrough()
    {
        forms::KeyRecord::instance().install();
        QLineEdit edit(QStringLiteral("goblux"));
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        // With the caret after "gob", Left moves it behind "go" and the typed a lands there. Had
        // the key record swallowed either key, the text would differ.
        edit.setCursorPosition(3);
        QTest::keyClick(&edit, Qt::Key_Left);
        QTest::keyClick(&edit, Qt::Key_A);
        QCOMPARE(edit.text(), QStringLiteral("goablux"));
        QCOMPARE(forms::GetAsyncKeyState(forms::VK_LEFT), int16_t(1));
        QCOMPARE(forms::GetAsyncKeyState(forms::VK_RIGHT), int16_t(0));
    }

    void showLoadsOnceAndShowsAgain()
    {
        CountingWindow window;
        QVERIFY(!window.isLoaded());
        window.Show();
        QVERIFY(window.isLoaded());
        QPointer<QWidget> first = window.widget();
        QVERIFY(first && first->isVisible());
        QCOMPARE(forms::LoadedWindows(), 1);
        window.Show();
        QCOMPARE(window.widget(), first.data());
        QCOMPARE(window.loads, 1);
        QCOMPARE(forms::LoadedWindows(), 1);
        window.Unload();
    }

    void showFocusesTheFirstControl()
    {
        CountingWindow window;
        window.Show();
        QVERIFY(QTest::qWaitForWindowActive(window.widget()));
        QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        window.Unload();
    }

    void showCentresBeforeTheFirstMap()
    {
        CountingWindow window;
        window.Show();
        // Checked without running the event loop in between, so Show itself must place the window.
        QVERIFY(CentredOnTheScreen(window.widget()));
        window.Unload();
    }

    void firstTickComesOneIntervalAfterTheLoad()
    {
        CountingWindow window(100);
        window.Show();
        QTRY_VERIFY_WITH_TIMEOUT(window.ticks > 0, 2000);
        // Loaded started the clock. The limit is 95 and not 100 because Qt's coarse timers may
        // fire up to 5 percent early.
        QVERIFY2(window.firstTickAfterMs >= 95, qPrintable(QString::number(window.firstTickAfterMs)));
        window.Unload();
    }

    void unloadEndsControlsAndTimersAtOnce()
    {
        CountingWindow window;
        window.Show();
        QPointer<QWidget> widget = window.widget();
        QTRY_VERIFY(window.ticks > 0);
        window.Unload();
        QVERIFY(!window.isLoaded());
        QVERIFY(!window.widget());
        // Unload may delete the widget or merely hide it for later deletion; only after
        // DeleteRetired must it be gone.
        QVERIFY(!widget || !widget->isVisible());
        DeleteRetired();
        QVERIFY(!widget);
        const int ticks = window.ticks;
        // 60 ms leaves room for about six ticks at 10 ms, so a timer still running would change
        // the count.
        QTest::qWait(60);
        QCOMPARE(window.ticks, ticks);
        QCOMPARE(forms::LoadedWindows(), 0);
    }

    void unloadOfAWindowNotLoadedDoesNothing()
    {
        CountingWindow open, closed;
        open.Show();
        closed.Unload();
        QCOMPARE(forms::LoadedWindows(), 1);
        QVERIFY(!forms::ProgramEnded());
        open.Unload();
        // A repeated Unload must not lower the count a second time.
        open.Unload();
        QCOMPARE(forms::LoadedWindows(), 0);
    }

    void theInstanceStaysAndLoadsAfresh()
    {
        CountingWindow window;
        window.Show();
        QPointer<QWidget> first = window.widget();
        window.Unload();
        DeleteRetired();
        window.Show();
        QVERIFY(window.widget());
        QVERIFY(!first);
        QCOMPARE(window.loads, 2);
        window.Unload();
    }

    void theCloseBoxUnloads()
    {
        CountingWindow window;
        window.Show();
        window.widget()->close();
        QVERIFY(!window.isLoaded());
        QCOMPARE(forms::LoadedWindows(), 0);
        QVERIFY(forms::ProgramEnded());
    }

    void theProgramEndsWhenTheLastWindowGoes_data()
    {
        QTest::addColumn<bool>("lastIsToolWindow");
        QTest::newRow("last is a dialog") << false;
        QTest::newRow("last is a tool window") << true;
    }

    void theProgramEndsWhenTheLastWindowGoes()
    {
        QFETCH(bool, lastIsToolWindow);
        CountingWindow first;
        // Qt leaves tool windows out when it decides whether the last window has closed, so the
        // tool window row shows that the layer's program end does not depend on that rule.
        CountingWindow last(10, lastIsToolWindow ? forms::FixedToolWindowFlags()
                                                 : forms::FixedDialogFlags());
        first.Show();
        last.Show();
        first.Unload();
        QVERIFY(!forms::ProgramEnded());
        last.widget()->close();
        QVERIFY(forms::ProgramEnded());
    }

    void aMessageBoxHoldsTheTimers()
    {
        // The box opens from the window's second timer; the first counts on.
        MessageBoxWatcher watcher;
        BoxOpeningWindow window;
        // -1 would show that whileOpen never ran; the expected 0 can only come from the callback.
        int ticksWhileOpen = -1;
        watcher.whileOpen = [&] {
            const int before = window.ticks;
            // qWait keeps the event loop running, so the 10 ms timer would tick about eight times
            // here if the box did not hold it.
            QTest::qWait(80);
            ticksWhileOpen = window.ticks - before;
        };
        window.Show();
        QTRY_VERIFY(window.boxShown);
        QTRY_COMPARE(watcher.seen().size(), 1);
        QCOMPARE(ticksWhileOpen, 0);
        const int after = window.ticks;
        QTRY_VERIFY2(window.ticks > after + 2, "the timers fire again after the box");
        QCOMPARE(watcher.seen().size(), 1);
        window.Unload();
    }

    void theMessageBox()
    {
        // Must exist before the call: MsgBox returns only once the box is answered, and nothing
        // else in this test answers it.
        MessageBoxWatcher watcher;
        QCOMPARE(forms::MsgBox(QStringLiteral("prompt"), forms::vbCritical, QStringLiteral("title")),
                 forms::vbOK);
        QCOMPARE(watcher.seen().size(), 1);
        const MessageBoxWatcher::Seen& box = watcher.seen().first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.title, QStringLiteral("title"));
        QCOMPARE(box.text, QStringLiteral("prompt"));
        QVERIFY(!forms::MessageBoxOpen());
        QVERIFY_THROWS_EXCEPTION(forms::RuntimeError,
                                 forms::MsgBox(QStringLiteral("yes or no"), 4, QString()));
    }

    void closingWhileAHandlerWaitsInABox()
    {
        // The window goes while its own handler still waits in a message box:
        // the handler's later unload does nothing, and nothing is freed under it.
        MessageBoxWatcher watcher;
        CountingWindow window;
        QPointer<QWidget> widget;
        watcher.whileOpen = [&] {
            // This runs while the tick handler is still inside MsgBox, so DeleteRetired has to
            // spare the widget until that handler has returned.
            widget->close();
            QVERIFY(!window.isLoaded());
            DeleteRetired();
            QVERIFY2(widget, "freed while its handler runs");
        };
        bool done = false;
        window.onTick = [&] {
            if (done)
                return;
            done = true;
            forms::MsgBox(QStringLiteral("over"), forms::vbCritical, QStringLiteral("title"));
            window.Unload();
        };
        window.Show();
        // Filled in before the waiting below, because whileOpen dereferences it.
        widget = window.widget();
        QTRY_VERIFY(done);
        // Once the handler has returned, the widget is freed during this wait, without a call to
        // DeleteRetired.
        QTRY_VERIFY(!widget);
        QCOMPARE(forms::LoadedWindows(), 0);
    }

    void aRuntimeErrorGoesToTheBoundary()
    {
        QList<int> errors;
        forms::SetFatalHandler([&](const forms::RuntimeError& error) { errors.append(error.number()); });
        bool after = false;
        forms::Deliver([&] {
            forms::CheckedAdd(int16_t(32767), int16_t(1));
            after = true;
        });
        // Removed before the comparisons: a failing QCOMPARE returns from the test and would leave
        // a handler that refers to the dead local list.
        forms::SetFatalHandler({});
        QCOMPARE(errors, QList<int>{6});
        QVERIFY(!after);
        // The depth has to return to 0 even when the handler leaves by an exception.
        QCOMPARE(forms::HandlerDepth(), 0);
    }

    void aRuntimeErrorEndsTheProgramWithItsMessage()
    {
        // The unhandled error ends its program, so it is raised in a separate process and judged
        // by its exit code and output.
        QProcess probe;
        probe.setProgram(QStringLiteral(GOBLUX_ERROR_PROBE));
        probe.start();
        QVERIFY(probe.waitForFinished(10000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QVERIFY(probe.exitCode() != 0);
        const QString out = QString::fromUtf8(probe.readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("box: Run-time error '6':\n\nOverflow")), qPrintable(out));
        QVERIFY2(!out.contains(QStringLiteral("after the error")), qPrintable(out));
        QVERIFY(QString::fromUtf8(probe.readAllStandardError()).contains(QStringLiteral("Overflow")));
    }
};

// The test class is declared in a .cpp file, so the moc file has to be included below it for the
// Q_OBJECT members to be defined.
QTEST_MAIN(FormsTest)
#include "tst_forms.moc"
