/*
 * Builds the about window from fixed texts and twip rectangles: a message, a caption with the
 * address beside it, and a button that unloads the window. The child widgets belong to the window
 * that Build returns, so the class keeps no pointers to them.
 */
#include "Form3.h"

#include "AuthorAddress.h"

#include "forms/CommandButton.h"
#include "forms/PlainLabel.h"
#include "forms/Twips.h"

#include <QLineEdit>

namespace {

// 4665 by 2580 twips make 311 by 172 pixels.
constexpr int ClientWidth = 4665;
constexpr int ClientHeight = 2580;

// One line, no line break: no blank after "Goblux.", fifteen before
// "Amicalement".
QString AboutText()
{
    // The accented letters are written as escapes, so the text doesn't depend on the encoding of
    // the source.
    return QStringLiteral(u"Voici une vesion beta de mon Goblux.Elle n'est donc pas totallement "
                          u"finie et reste malgr\u00e9 tout imparfaite et n'est qu'une variante du "
                          u"jeux goblux... Remerciement a tout ceux qui m'ont aid\u00e9 pour faire "
                          u"ce petit soft et bon amusement.") +
           QString(15, u' ') + QStringLiteral("Amicalement Mister Zelk");
}

} // namespace

QWidget* Form3::Build()
{
    auto* window = new QWidget(nullptr, forms::FixedToolWindowFlags());
    window->setWindowTitle(QStringLiteral("A propos"));
    window->setBackgroundRole(QPalette::Button);
    window->setAutoFillBackground(true);
    window->setFixedSize(forms::TwipsRect(0, 0, ClientWidth, ClientHeight).size());

    // Two pixels wider than the window on each side, so that its centred
    // lines are centred on the window.
    auto* message = new forms::PlainLabel(AboutText(), Qt::AlignHCenter, window);
    message->setObjectName(QStringLiteral("Label6"));
    // The right edge is at -30 + 4725 = 4695, which is 30 twips past 4665, as far out as the left
    // edge. A change of ClientWidth needs a matching change here.
    message->setGeometry(forms::TwipsRect(-30, 150, 4725, 1275));

    auto* addressCaption = new forms::PlainLabel(QStringLiteral("site internet:"), Qt::AlignLeft, window);
    addressCaption->setObjectName(QStringLiteral("Label5"));
    addressCaption->setGeometry(forms::TwipsRect(870, 1590, 975, 255));

    // The field can be edited, but nothing in this class reads it back.
    auto* address = new QLineEdit(AuthorWebAddress(), window);
    address->setObjectName(QStringLiteral("Text1"));
    address->setGeometry(forms::TwipsRect(2010, 1530, 1725, 345));
    // Otherwise the cursor stays at the end of the text, and an address too long for the field
    // would show its tail.
    address->setCursorPosition(0); // the address shows from its start

    auto* quitter = new forms::CommandButton(QStringLiteral("Quitter"), window);
    quitter->setObjectName(QStringLiteral("Command1"));
    quitter->setGeometry(forms::TwipsRect(1140, 2070, 2235, 345));
    QWidget::setTabOrder(address, quitter);
    Bind(quitter, &QAbstractButton::clicked, [this] { CloseAbout(); });
    return window;
}

void Form3::CloseAbout() { Unload(); }
