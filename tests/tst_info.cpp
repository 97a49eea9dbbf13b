/*
 * Checks the arrow pictures pixel by pixel, then the windows of Form2 and Form3 as they are laid
 * out, drawn and used. The helpers at the top do the shared work: Grab turns a widget into an
 * image of fixed format, the dark-pixel and counting functions reduce an image to bounds and
 * numbers, and CheckControl compares one control with a data row given in twips. A window test
 * shows its form, finds controls by object name and sends them real mouse and key events. Tests
 * that depend on the focus widget first wait until the window is active, because there may be none
 * before that.
 */
#include "support/FormsLayerReset.h"
#include "support/WindowChecks.h"

#include "assets/Arrows.h"
#include "forms/LinedFrame.h"
#include "forms/PictureButton.h"
#include "forms/Program.h"
#include "forms/Twips.h"
#include "info/AuthorAddress.h"
#include "info/Form2.h"
#include "info/Form3.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <set>

namespace {

constexpr int Background = assets::ArrowBackgroundGrey;

QImage Grab(QWidget* widget, const QRect& area = QRect())
{
    // A null area means the whole widget. The fixed RGB32 format makes pixels opaque, so they
    // compare equal to qRgb values and two grabs can be compared as images.
    return widget->grab(area.isNull() ? widget->rect() : area).toImage().convertToFormat(
        QImage::Format_RGB32);
}

bool IsGrey(QRgb pixel) { return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel); }

// The pixels darker than half the background grey.
bool IsDark(QRgb pixel) { return qRed(pixel) < Background / 2; }

// Uniting with a null rectangle gives the other operand, so the first dark pixel sets the bounds.
// An image without dark pixels gives a null rectangle.
QRect DarkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsDark(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Compares the whole QRgb value, alpha included, so a pixel one shade off is not counted.
int CountOf(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                ++count;
    return count;
}

// First and last dark column of a row, or {-1, -1}.
std::pair<int, int> DarkColumns(const QImage& image, int row)
{
    // The result is an extent and not a count: lighter pixels between the two columns go
    // unnoticed.
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (IsDark(image.pixel(x, row))) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

const QRgb Black = qRgb(0, 0, 0);
const QRgb Grey = qRgb(Background, Background, Background);

// The hard-edged up arrow: its rows, and the columns each runs through.
struct Span
{
    int firstRow, lastRow, firstColumn, lastColumn;
};
// The spans add up to 1 + 2 + 9 + 15 + 21 + 36 + 80 = 164 pixels, the number of black pixels the
// tests expect in the picture and in the pressed up button.
const std::vector<Span> HardArrow{
    {5, 5, 23, 23},   {6, 6, 23, 24},   {7, 9, 22, 24},   {10, 12, 21, 25},
    {13, 15, 20, 26}, {16, 19, 19, 27}, {20, 35, 21, 25},
};

// Takes coordinates of the unmoved picture, so theHardArrows subtracts the move before asking.
// Both ends of a span belong to it.
bool InHardArrow(int x, int y)
{
    for (const Span& span : HardArrow)
        if (y >= span.firstRow && y <= span.lastRow && x >= span.firstColumn &&
            x <= span.lastColumn)
            return true;
    return false;
}

template <typename T = QWidget>
T* Control(QWidget* window, const char* name)
{
    // The search also goes through nested children, so controls inside Frame1 are found from the
    // window. The result is null when no child has both the name and the type T.
    return window->findChild<T*>(QLatin1String(name));
}

QString CaptionOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* frame = dynamic_cast<forms::LinedFrame*>(control))
        return frame->caption();
    // No expected caption is a question mark, so a control of another kind fails the comparison
    // and does not pass as one with an empty caption.
    return QStringLiteral("?");
}

// QVERIFY and QCOMPARE return from the function they stand in, so a helper that uses them must be
// void. After a failure here the calling test goes on, although it already counts as failed.
void CheckFixedToolWindow(const QWidget* window)
{
    QCOMPARE(window->windowType(), Qt::Tool);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Equal limits are what fixes the size: the user cannot drag the window larger or smaller.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!window->parentWidget());
    QVERIFY(!window->isModal());
    QVERIFY(CentredOnTheScreen(window));
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        QVERIFY(!button->autoDefault());
        QVERIFY(!button->isDefault());
    }
}

// The names and types must match the QFETCH lines in CheckControl, which look the columns up at
// run time.
void AddControlColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
}

void CheckControl(QWidget* window)
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    QWidget* control = Control(window, qPrintable(name));
    QVERIFY(control);
    // An empty parent name stands for the window itself.
    QCOMPARE(control->parentWidget(), parent.isEmpty() ? window : Control(window, qPrintable(parent)));
    // Geometry is relative to the parent and in pixels, while the row is in twips. Command5 at
    // {870, 2880, 2385, 405} must become 58, 192, 159, 27 at 15 twips a pixel.
    QCOMPARE(control->geometry(),
             forms::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(CaptionOf(control), caption);
    QVERIFY(control->isVisible());
}

// Sends the key to whichever widget has the focus and returns the one that has it afterwards. The
// window must be active before the call, or there may be no focus widget to receive the key.
QWidget* PressTab(bool forward = true)
{
    QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
    return QApplication::focusWidget();
}

} // namespace

class InfoTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { ResetFormsLayer(); }

    void cleanup() { VerifyNoWindowLeft(); }

    // The pictures.

    void theSoftUpArrow()
    {
        const QImage& up = assets::Arrow(assets::ArrowPicture::Up);
        QCOMPARE(up.size(), QSize(40, 40));
        int edgePixels = 0;
        // A set drops repeated shades and sorts the rest, so its size is the number of different
        // edge shades and its last element is the lightest.
        std::set<int> edgeGreys;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const QRgb pixel = up.pixel(x, y);
                QVERIFY2(IsGrey(pixel), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                // Only the arrow and its soft edge leave the background.
                if (x < 13 || x > 24 || y < 5 || y > 33)
                    QCOMPARE(pixel, Grey);
                if (pixel != Black && pixel != Grey) {
                    ++edgePixels;
                    edgeGreys.insert(qRed(pixel));
                }
            }
        }
        // The exact numbers pin the picture down: 94 black and 74 edge pixels are the 168 of 1600
        // that differ from the background.
        QCOMPARE(CountOf(up, Black), 94);
        QCOMPARE(edgePixels, 74);
        QCOMPARE(int(edgeGreys.size()), 42);
        QVERIFY(*edgeGreys.rbegin() > Background); // a shade lighter than the grey

        QCOMPARE(DarkBounds(up), QRect(QPoint(15, 7), QPoint(22, 31)));
        QCOMPARE(DarkColumns(up, 7), std::pair(18, 19)); // the tip
        // The tip is two pixels wide, columns 18 and 19. Down to row 16 the head may keep its
        // width or grow, but must stay below 8, the width it has from row 17 on.
        int width = 2;
        for (int row = 8; row <= 16; ++row) {
            const auto [first, last] = DarkColumns(up, row);
            QVERIFY2(last - first + 1 >= width, qPrintable(QString::number(row)));
            QVERIFY2(last - first + 1 < 8, qPrintable(QString::number(row)));
            width = last - first + 1;
        }
        for (int row = 17; row <= 20; ++row)
            QCOMPARE(DarkColumns(up, row), std::pair(15, 22));
        for (int row = 21; row <= 31; ++row) {
            // The shaft is four pixels wide, half the width of the head, and its dark columns stay
            // the same from row 21 to row 31.
            QCOMPARE(DarkColumns(up, row), std::pair(17, 20));
            QCOMPARE(up.pixel(18, row), Black);
            // Soft on both sides of the shaft.
            QVERIFY(up.pixel(16, row) != Grey && !IsDark(up.pixel(16, row)));
            QVERIFY(up.pixel(21, row) != Grey && !IsDark(up.pixel(21, row)));
        }
    }

    void theTurnedArrows_data()
    {
        QTest::addColumn<assets::ArrowPicture>("picture");
        QTest::addColumn<int>("clockwiseDegrees");
        QTest::addColumn<QPoint>("move");
        // A turn alone does not give the expected picture; each one is also shifted, the left
        // arrow by two pixels down.
        QTest::newRow("left") << assets::ArrowPicture::Left << -90 << QPoint(0, 2);
        QTest::newRow("down") << assets::ArrowPicture::Down << 180 << QPoint(-2, 0);
        QTest::newRow("right") << assets::ArrowPicture::Right << 90 << QPoint(-2, 2);
    }

    void theTurnedArrows()
    {
        QFETCH(assets::ArrowPicture, picture);
        QFETCH(int, clockwiseDegrees);
        QFETCH(QPoint, move);
        const QImage turned = assets::Arrow(assets::ArrowPicture::Up)
                                  .transformed(QTransform().rotate(clockwiseDegrees));
        QCOMPARE(turned.size(), QSize(40, 40));
        QImage expected(40, 40, QImage::Format_RGB32);
        expected.fill(Grey);
        // The temporary painter is destroyed at the end of this statement, which finishes the
        // painting before the comparison. Strips that the moved picture leaves uncovered keep the
        // grey fill.
        QPainter(&expected).drawImage(move, turned);
        QCOMPARE(assets::Arrow(picture), expected);
    }

    void theHardArrows_data()
    {
        QTest::addColumn<assets::ArrowPicture>("picture");
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("hard up arrow") << assets::ArrowPicture::HardUp << QPoint(0, 0)
                                       << QRect(QPoint(19, 5), QPoint(27, 35));
        // The move by (-2, 3) takes columns 19 to 27 to 17 to 25, and rows 5 to 35 to 8 to 38.
        QTest::newRow("window picture") << assets::ArrowPicture::HelpWindow << QPoint(-2, 3)
                                        << QRect(QPoint(17, 8), QPoint(25, 38));
    }

    void theHardArrows()
    {
        QFETCH(assets::ArrowPicture, picture);
        QFETCH(QPoint, move);
        QFETCH(QRect, bounds);
        const QImage& arrow = assets::Arrow(picture);
        QCOMPARE(arrow.size(), QSize(45, 45));
        // A pixel that is neither pure black nor the background grey fails here, so a soft edge
        // cannot pass.
        for (int y = 0; y < 45; ++y)
            for (int x = 0; x < 45; ++x)
                QVERIFY2(arrow.pixel(x, y) == (InHardArrow(x - move.x(), y - move.y()) ? Black : Grey),
                         qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        QCOMPARE(CountOf(arrow, Black), 164);
        QCOMPARE(DarkBounds(arrow), bounds);
    }

    // The controls-help window.

    void theControlsHelpWindow()
    {
        Form2 form2;
        form2.Show();
        QWidget* window = form2.widget();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("commandes"));
        QCOMPARE(window->size(), QSize(284, 229));
        CheckFixedToolWindow(window);
        // The frame is one pixel wider than the window.
        QCOMPARE(Control(window, "Frame1")->width(), window->width() + 1);

        // No cancel button: Escape closes nothing.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(form2.isLoaded());
        form2.Unload();
        QVERIFY(!form2.isLoaded());
    }

    void theControlsHelpControls_data()
    {
        AddControlColumns();
        // The control's name is also the row's name, so a failure report says which control is
        // wrong. QtTest stores a const char* as a QString, which is what the text columns hold.
        const auto row = [](const char* name, const char* parent, QRect twips, const char* caption) {
            QTest::newRow(name) << name << parent << twips << caption;
        };
        row("Command5", "", {870, 2880, 2385, 405}, "Quitter");
        row("Frame1", "", {0, 0, 4275, 2745}, "commandes");
        // Rows with Frame1 as parent give positions inside the frame. The frame stands at 0, 0, so
        // they are positions in the window as well.
        row("Command1", "Frame1", {990, 330, 585, 525}, "");
        row("Command2", "Frame1", {420, 870, 585, 525}, "");
        row("Command3", "Frame1", {990, 870, 585, 525}, "");
        row("Command4", "Frame1", {1530, 870, 555, 525}, "");
        row("Label1", "Frame1", {2520, 1680, 1455, 285}, "deplacement droite");
        row("Label2", "Frame1", {2490, 330, 1575, 375}, "deplacement haut");
        row("Label3", "Frame1", {1350, 2220, 1425, 255}, "deplacement bas");
        row("Label4", "Frame1", {90, 1890, 1575, 255}, "deplacement gauhe");
    }

    void theControlsHelpControls()
    {
        Form2 form2;
        form2.Show();
        CheckControl(form2.widget());
    }

    void theButtonsStandInFront()
    {
        Form2 form2;
        form2.Show();
        // Command2 covers columns 28 to 66, Command3 66 to 104 and Command4 102 to 138. Columns 66
        // and 103 are therefore shared by two buttons, while 65 and 101 belong to one and show
        // where the overlap ends.
        QWidget* frame = Control(form2.widget(), "Frame1");
        // Where two buttons overlap, the later in tab order is in front.
        QCOMPARE(frame->childAt(66, 75), Control(form2.widget(), "Command3"));
        QCOMPARE(frame->childAt(65, 75), Control(form2.widget(), "Command2"));
        QCOMPARE(frame->childAt(103, 75), Control(form2.widget(), "Command4"));
        QCOMPARE(frame->childAt(101, 75), Control(form2.widget(), "Command3"));
        form2.Unload();
    }

    void theLines_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("button");
        // The points are twips within Frame1. Line1 runs from pixel (120, 78) to (162, 112), and
        // its start lies inside Command4, which covers columns 102 to 138 and rows 58 to 92.
        QTest::newRow("Line1") << QPoint(1800, 1170) << QPoint(2430, 1680) << "Command4";
        QTest::newRow("Line2") << QPoint(1260, 630) << QPoint(2430, 450) << "Command1";
        QTest::newRow("Line3") << QPoint(1260, 1230) << QPoint(1950, 2190) << "Command3";
        QTest::newRow("Line4") << QPoint(690, 1170) << QPoint(750, 1860) << "Command2";
    }

    void theLines()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QString, button);
        Form2 form2;
        form2.Show();
        QWidget* frame = Control(form2.widget(), "Frame1");
        QWidget* arrow = Control(form2.widget(), qPrintable(button));
        const QImage surface = Grab(frame);
        // The ink is read from the palette and not written as a fixed colour, so the test follows
        // the style it runs under.
        const QRgb ink = frame->palette().color(QPalette::WindowText).rgb();
        const QPoint start(forms::TwipsToPixels(from.x()), forms::TwipsToPixels(from.y()));
        const QPoint end(forms::TwipsToPixels(to.x()), forms::TwipsToPixels(to.y()));

        // Its start lies under the button, which shows nothing of it.
        QVERIFY(arrow->geometry().contains(start));
        // A patch of 7 by 7 pixels around the start is compared with the same patch of the button
        // grabbed alone. The button alone cannot contain the line, so a trace of it in the frame's
        // image would make the two differ.
        const QRect around(start - QPoint(3, 3), QSize(7, 7));
        QCOMPARE(surface.copy(around), Grab(arrow).copy(around.translated(-arrow->pos())));

        // Three quarters of the way it shows, clear of every control.
        const QPoint shown = start + (end - start) * 3 / 4;
        QVERIFY(!frame->childAt(shown));
        // The 3 by 3 search allows for rounding: for Line1 the point at three quarters is (151.5,
        // 103.5), which becomes (152, 104), and the line may be drawn one pixel beside it.
        bool inked = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                inked = inked || surface.pixel(shown + QPoint(dx, dy)) == ink;
        QVERIFY(inked);
        form2.Unload();
    }

    void theLinesAreTwoPixelsWide()
    {
        Form2 form2;
        form2.Show();
        QWidget* frame = Control(form2.widget(), "Frame1");
        const QImage surface = Grab(frame);
        const QRgb ink = frame->palette().color(QPalette::WindowText).rgb();
        // Line4 runs nearly straight down, Line2 nearly straight across.
        int across = 0, down = 0;
        // Row 110 cuts Line4 near column 49, below Command2, which ends at row 92, and above
        // Label4, which starts at row 126. Column 130 cuts Line2 near row 35, to the right of
        // Command1. Lines this steep or this flat show their width directly in such a cut.
        for (int x = 36; x <= 60; ++x)
            across += surface.pixel(x, 110) == ink;
        for (int y = 20; y <= 50; ++y)
            down += surface.pixel(130, y) == ink;
        QCOMPARE(across, 2);
        QCOMPARE(down, 2);
        form2.Unload();
    }

    void theLabelsShowNoBox()
    {
        Form2 form2;
        form2.Show();
        QWidget* frame = Control(form2.widget(), "Frame1");
        const QImage surface = Grab(frame);
        const QRgb face = frame->palette().color(QPalette::Button).rgb();
        for (QLabel* label : frame->findChildren<QLabel*>()) {
            // The text starts at the top left, so the bottom right pixel is taken as bare label
            // background. The two pixels diagonally outside the box belong to the frame, and equal
            // colours mean that no edge shows.
            const QRect box = label->geometry();
            QVERIFY(label->wordWrap());
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            // Opaque in the colour of the frame around it.
            QCOMPARE(surface.pixel(box.bottomRight()), face);
            QCOMPARE(surface.pixel(box.bottomRight() + QPoint(1, 1)), face);
            QCOMPARE(surface.pixel(box.topLeft() - QPoint(1, 1)), face);
        }
    }

    void theWindowPictureStaysHidden()
    {
        Form2 form2;
        form2.Show();
        QWidget* window = form2.widget();
        QWidget* frame = Control(window, "Frame1");
        // No control reaches into this corner: Command1 starts at column 66 and Command2 at row
        // 58.
        const QRect corner(0, 0, 45, 45);
        // What shows in the corner is the frame's own drawing.
        QCOMPARE(Grab(window, corner), Grab(frame, corner));
        // Behind the frame lies the picture: its shaft, rows 23 to 38 and
        // columns 19 to 23.
        frame->hide();
        // One column wider than the picture, so that column 44 can be checked as its last grey one
        // and column 45 as plain window face.
        const QImage behind = Grab(window, corner.adjusted(0, 0, 1, 0));
        QCOMPARE(behind.pixel(19, 23), Black);
        QCOMPARE(behind.pixel(23, 38), Black);
        QCOMPARE(behind.pixel(18, 30), Grey);
        QCOMPARE(behind.pixel(44, 30), Grey);
        QCOMPARE(behind.pixel(45, 30), window->palette().color(QPalette::Button).rgb());
        form2.Unload();
    }

    void theUpArrowSwapsItsPictureWhileHeldDown()
    {
        Form2 form2;
        form2.Show();
        auto* up = Control<forms::PictureButton>(form2.widget(), "Command1");
        QVERIFY(up);
        // Moves the focus away from the arrow, which would otherwise have it as the first control;
        // a focus mark would add pixels to both images.
        Control(form2.widget(), "Command5")->setFocus();
        const QSize size = up->size();
        QCOMPARE(size, QSize(39, 35));

        const QImage released = Grab(up);
        // The whole soft arrow, centred.
        QRect dark = DarkBounds(released);
        // 8 by 25 are the picture's columns 15 to 22 and rows 7 to 31, so nothing of the arrow is
        // cut off.
        QCOMPARE(dark.size(), QSize(8, 25));
        // The picture is 40 pixels wide and the button 39, so the offset is -0.5 and the dark part
        // should begin at 14.5. The tolerance accepts 14 or 15, whichever way the drawing rounds.
        // For the top the same sum gives 7 - 2.5 = 4.5.
        QVERIFY(std::abs(dark.left() - (15 + (size.width() - 40) / 2.0)) <= 0.5);
        QVERIFY(std::abs(dark.top() - (7 + (size.height() - 40) / 2.0)) <= 0.5);
        for (int y = 0; y < released.height(); ++y)
            for (int x = 0; x < released.width(); ++x)
                QVERIFY(IsGrey(released.pixel(x, y)));

        // setDown changes the look without emitting clicked, so the pressed state can be grabbed
        // at leisure.
        up->setDown(true);
        const QImage pressed = Grab(up);
        // The hard arrow: black on the grey and nothing else, all of it in view.
        QCOMPARE(CountOf(pressed, Black), 164);
        // All 39 * 35 = 1365 pixels must be black or background grey, which rules out a bevel, a
        // focus mark and soft edges.
        QCOMPARE(CountOf(pressed, Black) + CountOf(pressed, Grey), size.width() * size.height());
        dark = DarkBounds(pressed);
        QCOMPARE(dark.size(), QSize(9, 31));
        // The 45-pixel picture is larger than the button both ways. Its offsets are -3 and -5, so
        // the dark part begins at column 16 and row 0, and its 31 rows still fit into 35.
        QVERIFY(std::abs(dark.left() - (19 + (size.width() - 45) / 2.0)) <= 0.5);
        QVERIFY(std::abs(dark.top() - (5 + (size.height() - 45) / 2.0)) <= 0.5);

        up->setDown(false);
        QCOMPARE(Grab(up), released);
        // Disabled, it shows the same hard arrow.
        up->setEnabled(false);
        QCOMPARE(Grab(up), pressed);
        form2.Unload();
    }

    void theOtherArrowsLookPushedWhileHeldDown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("darkSize");
        // A quarter turn swaps the extent of the up arrow, so 8 by 25 becomes 25 by 8.
        QTest::newRow("left") << "Command2" << QSize(25, 8);
        QTest::newRow("down") << "Command3" << QSize(8, 25);
        QTest::newRow("right") << "Command4" << QSize(25, 8);
    }

    void theOtherArrowsLookPushedWhileHeldDown()
    {
        QFETCH(QString, name);
        QFETCH(QSize, darkSize);
        Form2 form2;
        form2.Show();
        auto* button = Control<forms::PictureButton>(form2.widget(), qPrintable(name));
        Control(form2.widget(), "Command5")->setFocus();
        const QImage released = Grab(button);
        const QRect dark = DarkBounds(released);
        QCOMPARE(dark.size(), darkSize); // the whole arrow in view

        button->setDown(true);
        const QImage pressed = Grab(button);
        QVERIFY(pressed != released);
        // These buttons keep their picture and move it one pixel right and down. The unchanged
        // size shows that the move cuts nothing off.
        QCOMPARE(DarkBounds(pressed), dark.translated(1, 1));
        button->setDown(false);
        QCOMPARE(Grab(button), released);
        form2.Unload();
    }

    void aClickedArrowButtonTakesTheFocusAndDoesNothing()
    {
        Form2 form2;
        form2.Show();
        QWidget* window = form2.widget();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* down = Control(window, "Command3");
        // Grabbed before the click, while another control has the focus, as the reference for the
        // focus mark checked below.
        const QImage unfocused = Grab(down);
        QTest::mouseClick(down, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), down);
        QVERIFY(form2.isLoaded());
        QVERIFY(Grab(down) != unfocused); // the focus shows
        form2.Unload();
    }

    void theControlsHelpTabOrder()
    {
        Form2 form2;
        // The second round runs on newly built widgets, so the first focus and the tab order must
        // be set up by each load and not only once per form.
        for (int load = 0; load < 2; ++load) {
            form2.Show();
            QWidget* window = form2.widget();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QCOMPARE(QApplication::focusWidget(), Control(window, "Command1"));
            for (const char* next : {"Command2", "Command3", "Command4", "Command5", "Command1"})
                QCOMPARE(PressTab(), Control(window, next));
            QCOMPARE(PressTab(false), Control(window, "Command5"));
            // This step from Command5 to Command4 has no check of its own; the next one reaches
            // Command3 only if it worked.
            PressTab(false);
            QCOMPARE(PressTab(false), Control(window, "Command3"));
            form2.Unload();
        }
    }

    void quitterClosesTheControlsHelp()
    {
        Form2 form2;
        form2.Show();
        // The click is handled before mouseClick returns, so the unload can be checked at once.
        // Form2 is the only loaded window here, so closing it must also end the program.
        QTest::mouseClick(Control(form2.widget(), "Command5"), Qt::LeftButton);
        QVERIFY(!form2.isLoaded());
        QVERIFY(forms::ProgramEnded());
    }

    // The about window.

    void theAboutWindow()
    {
        Form3 form3;
        form3.Show();
        QWidget* window = form3.widget();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("A propos"));
        QCOMPARE(window->size(), QSize(311, 172));
        CheckFixedToolWindow(window);

        // No default and no cancel button: Enter in the text box and Escape
        // close nothing.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(form3.isLoaded());
        form3.Unload();
    }

    void theAboutControls_data()
    {
        AddControlColumns();
        const auto row = [](const char* name, QRect twips, const QString& caption) {
            // The empty string fills the parent column: these controls stand directly on the
            // window.
            QTest::newRow(name) << name << "" << twips << caption;
        };
        row("Command1", {1140, 2070, 2235, 345}, "Quitter");
        row("Label5", {870, 1590, 975, 255}, "site internet:");
        // -30 twips is pixel -2, and 4725 twips are 315 pixels against the window's 311, so the
        // label overhangs the window by two pixels on each side.
        row("Label6", {-30, 150, 4725, 1275},
            QString::fromUtf16(
            u"Voici une vesion beta de mon Goblux.Elle n'est donc pas totallement finie et reste "
            u"malgr\u00e9 tout imparfaite et n'est qu'une variante du jeux goblux... Remerciement a "
            u"tout ceux qui m'ont aid\u00e9 pour faire ce petit soft et bon amusement.               "
            u"Amicalement Mister Zelk"));
    }

    void theAboutControls()
    {
        Form3 form3;
        form3.Show();
        CheckControl(form3.widget());
    }

    void theAboutText()
    {
        Form3 form3;
        form3.Show();
        auto* label = Control<QLabel>(form3.widget(), "Label6");
        const QString text = label->text();
        // The length guards the text as a whole, while the checks below look at the places most
        // easily altered: the missing space, the long gap and the accents.
        QCOMPARE(text.size(), 269);
        QVERIFY(text.contains(QStringLiteral("Goblux.Elle")));
        QVERIFY(text.contains(QStringLiteral("amusement.") + QString(15, u' ') +
                              QStringLiteral("Amicalement")));
        // The gap has 15 spaces between its two words, and no longer run may occur elsewhere in
        // the text.
        QVERIFY(!text.contains(QString(16, u' ')));
        QCOMPARE(text.count(QChar(0x00e9)), 2);
        // The two bytes are the UTF-8 form of an accented e. The space after them also ends the
        // hex escape, which would otherwise take in a following letter that is a hex digit.
        QVERIFY(text.contains(QString::fromUtf8("malgr\xc3\xa9 ")));
        QVERIFY(text.contains(QString::fromUtf8("aid\xc3\xa9 ")));
        QVERIFY(!text.contains(u'\n'));
        // Rich text would fold the run of spaces into one; plain text keeps them.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QCOMPARE(Control<QLabel>(form3.widget(), "Label5")->alignment(),
                 Qt::AlignLeft | Qt::AlignTop);
    }

    void theAboutTextShowsInCentredLines()
    {
        Form3 form3;
        form3.Show();
        QWidget* window = form3.widget();
        auto* label = Control<QLabel>(window, "Label6");
        const QImage text = Grab(label);
        const QRgb face = label->palette().color(QPalette::Button).rgb();
        QCOMPARE(text.pixel(0, text.height() - 1), face); // opaque button face

        // Runs of rows with ink are its lines.
        struct Line
        {
            int first = -1, last = -1;
        };
        // A row without ink closes the current line, the next row with ink opens a new one, and
        // the rows in between widen its first and last column.
        QList<Line> lines;
        bool inLine = false;
        for (int y = 0; y < text.height(); ++y) {
            Line row;
            for (int x = 0; x < text.width(); ++x) {
                if (text.pixel(x, y) != face) {
                    if (row.first < 0)
                        row.first = x;
                    row.last = x;
                }
            }
            if (row.first < 0) {
                inLine = false;
                continue;
            }
            if (!inLine)
                lines.append(row);
            // Columns are merged over all rows of the line, because a single row crosses only some
            // of the letters.
            lines.last().first = std::min(lines.last().first, row.first);
            lines.last().last = std::max(lines.last().last, row.last);
            inLine = true;
        }
        QVERIFY2(lines.size() >= 3, "wrapped into lines");
        // Centred on the window, which the label overhangs by two pixels.
        QCOMPARE(label->x(), -2);
        QCOMPARE(label->width(), window->width() + 4);
        for (const Line& line : lines) {
            // Label columns 0 to 314 have their middle at -2 + 157 = 155, which is also the
            // window's middle, (311 - 1) / 2. The three pixels of tolerance allow for letters
            // whose ink does not fill their advance width.
            const double middle = label->x() + (line.first + line.last) / 2.0;
            QVERIFY2(std::abs(middle - (window->width() - 1) / 2.0) <= 3,
                     qPrintable(QStringLiteral("%1 to %2").arg(line.first).arg(line.last)));
        }
    }

    void theCaptionsFitTheirBoxes_data()
    {
        QTest::addColumn<bool>("about");
        QTest::addColumn<QString>("name");
        for (const char* name : {"Label1", "Label2", "Label3", "Label4"})
            QTest::newRow(name) << false << name;
        for (const char* name : {"Label5", "Label6"})
            QTest::newRow(name) << true << name;
    }

    void theCaptionsFitTheirBoxes()
    {
        // In the windows' own font no caption is cut at its label's height.
        QFETCH(bool, about);
        QFETCH(QString, name);
        Form2 form2;
        Form3 form3;
        // The cast gives both branches a common type: Form2 and Form3 do not convert to each
        // other, but either one binds to a reference to their base.
        forms::Window& form = about ? static_cast<forms::Window&>(form3) : form2;
        form.Show();
        auto* label = Control<QLabel>(form.widget(), qPrintable(name));
        QVERIFY(label);
        // 10000 pixels of height leave ample room for the lines, so only the label's width shapes
        // the wrapping and the result is the height the text needs.
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, label->width(), 10000), int(label->alignment()) | Qt::TextWordWrap,
            label->text());
        QVERIFY2(needed.height() <= label->height(),
                 qPrintable(QStringLiteral("%1 of %2").arg(needed.height()).arg(label->height())));
        // Wrapping breaks only between words, so a single word wider than the label would show up
        // here and not in the height.
        QVERIFY(needed.width() <= label->width());
        form.Unload();
    }

    void theAddressBox()
    {
        Form3 form3;
        form3.Show();
        QWidget* window = form3.widget();
        auto* text = Control<QLineEdit>(window, "Text1");
        QVERIFY(text);
        QCOMPARE(text->parentWidget(), window);
        QCOMPARE(text->geometry(), forms::TwipsRect(2010, 1530, 1725, 345));
        QCOMPARE(text->text(), AuthorWebAddress());
        QVERIFY(!text->isReadOnly());
        QVERIFY(text->hasFrame());
        QCOMPARE(text->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        // 32767 is also QLineEdit's default limit, so the form must not set a shorter one.
        QVERIFY(text->maxLength() >= 32767);

        // The caret in it, and the user can edit it.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), text);
        // Setting the text of a QLineEdit leaves the caret behind it, so the form has to bring it
        // back to the start.
        QCOMPARE(text->cursorPosition(), 0); // the address shows from its start
        // End also drops a selection, so the typed x is appended and cannot replace the address.
        QTest::keyClick(text, Qt::Key_End);
        QTest::keyClicks(text, QStringLiteral("x"));
        QCOMPARE(text->text(), AuthorWebAddress() + QStringLiteral("x"));
        form3.Unload();
    }

    void theAboutTabOrder()
    {
        Form3 form3;
        for (int load = 0; load < 2; ++load) {
            form3.Show();
            QWidget* window = form3.widget();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QCOMPARE(QApplication::focusWidget(), Control(window, "Text1"));
            QCOMPARE(PressTab(), Control(window, "Command1"));
            // Only the text box and the button take the focus, so Tab comes round after two steps
            // and passes over the labels.
            QCOMPARE(PressTab(), Control(window, "Text1"));
            QCOMPARE(PressTab(false), Control(window, "Command1"));
            form3.Unload();
        }
    }

    void theFocusedQuitterClosesTheAboutFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        // Qt reports Enter on the keypad as Key_Enter with the keypad modifier, a different key
        // from Key_Return, so each needs a row.
        QTest::newRow("enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    void theFocusedQuitterClosesTheAboutFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Form3 form3;
        form3.Show();
        QWidget* window = form3.widget();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The text box has the focus at first. One Tab brings it to the button, so the key below
        // reaches the button and is not typed into the address.
        QCOMPARE(PressTab(), Control(window, "Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!form3.isLoaded());
    }

    void quitterClosesTheAbout()
    {
        Form3 form3;
        form3.Show();
        QTest::mouseClick(Control(form3.widget(), "Command1"), Qt::LeftButton);
        QVERIFY(!form3.isLoaded());
        QVERIFY(forms::ProgramEnded());
    }
};

QTEST_MAIN(InfoTest)
#include "tst_info.moc"
