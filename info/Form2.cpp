#include "Form2.h"

#include "assets/Arrows.h"
#include "forms/CommandButton.h"
#include "forms/LinedFrame.h"
#include "forms/PictureButton.h"
#include "forms/PlainLabel.h"
#include "forms/Twips.h"

#include <QPainter>

namespace {

constexpr int ClientWidth = 4260;
constexpr int ClientHeight = 3435;

struct Box
{
    int left, top, width, height;
    QRect pixels() const { return forms::TwipsRect(left, top, width, height); }
};

// Command5 and Frame1 stand on the window; the rest inside the frame, whose
// corner is the client area's, so their places are client places too. The
// frame is one pixel wider than the client area.
constexpr Box QuitterBox{870, 2880, 2385, 405};
constexpr Box FrameBox{0, 0, 4275, 2745};

struct StoredArrowButton
{
    const char* name;
    Box box;
    assets::ArrowPicture picture;
};

// In tab order. Where two overlap, the later one lies in front.
constexpr StoredArrowButton ArrowButtons[] = {
    {"Command1", {990, 330, 585, 525}, assets::ArrowPicture::Up},
    {"Command2", {420, 870, 585, 525}, assets::ArrowPicture::Left},
    {"Command3", {990, 870, 585, 525}, assets::ArrowPicture::Down},
    {"Command4", {1530, 870, 555, 525}, assets::ArrowPicture::Right},
};

struct StoredLabel
{
    const char* name;
    Box box;
    const char* caption;
};

constexpr StoredLabel Labels[] = {
    {"Label1", {2520, 1680, 1455, 285}, "deplacement droite"},
    {"Label2", {2490, 330, 1575, 375}, "deplacement haut"},
    {"Label3", {1350, 2220, 1425, 255}, "deplacement bas"},
    {"Label4", {90, 1890, 1575, 255}, "deplacement gauhe"},
};

// From near the centre of a button to near its label; the buttons hide the
// first stretch.
struct StoredLine
{
    int fromLeft, fromTop, toLeft, toTop;
};

constexpr StoredLine Lines[] = {
    {1800, 1170, 2430, 1680}, // Line1: Command4 to Label1
    {1260, 630, 2430, 450},   // Line2: Command1 to Label2
    {1260, 1230, 1950, 2190}, // Line3: Command3 to Label3
    {690, 1170, 750, 1860},   // Line4: Command2 to Label4
};

QPoint Pixels(int left, int top)
{
    return {forms::TwipsToPixels(left), forms::TwipsToPixels(top)};
}

// The window's own surface: button face with the window picture at its
// natural size in the top-left corner, which the frame covers.
class PictureWindow : public QWidget
{
public:
    PictureWindow() : QWidget(nullptr, forms::FixedToolWindowFlags())
    {
        setBackgroundRole(QPalette::Button);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawImage(0, 0, assets::Arrow(assets::ArrowPicture::HelpWindow));
    }
};

} // namespace

QWidget* Form2::Build()
{
    auto* window = new PictureWindow;
    window->setWindowTitle(QStringLiteral("commandes"));
    window->setFixedSize(forms::TwipsRect(0, 0, ClientWidth, ClientHeight).size());

    auto* frame = new forms::LinedFrame(QStringLiteral("commandes"), window);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(FrameBox.pixels());
    for (const StoredLine& line : Lines)
        frame->addLine(QLine(Pixels(line.fromLeft, line.fromTop), Pixels(line.toLeft, line.toTop)));

    for (const StoredLabel& stored : Labels) {
        auto* label = new forms::PlainLabel(QString::fromLatin1(stored.caption), Qt::AlignLeft, frame);
        label->setObjectName(QLatin1String(stored.name));
        label->setGeometry(stored.box.pixels());
    }

    // Made after the labels, so that the buttons stand in front of them and
    // of the lines.
    QWidget* previous = nullptr;
    for (const StoredArrowButton& stored : ArrowButtons) {
        auto* button = new forms::PictureButton(frame);
        button->setObjectName(QLatin1String(stored.name));
        button->setGeometry(stored.box.pixels());
        button->setPicture(assets::Arrow(stored.picture));
        if (stored.picture == assets::ArrowPicture::Up) {
            button->setPressedPicture(assets::Arrow(assets::ArrowPicture::HardUp));
            button->setDisabledPicture(assets::Arrow(assets::ArrowPicture::HardUp));
        }
        if (previous)
            QWidget::setTabOrder(previous, button);
        previous = button;
    }

    auto* quitter = new forms::CommandButton(QStringLiteral("Quitter"), window);
    quitter->setObjectName(QStringLiteral("Command5"));
    quitter->setGeometry(QuitterBox.pixels());
    QWidget::setTabOrder(previous, quitter);
    Bind(quitter, &QAbstractButton::clicked, [this] { CloseControlsHelp(); });
    return window;
}

void Form2::CloseControlsHelp() { Unload(); }
