/*
 * Matches the player's corner against the dots and then the chaser, in that order, so a dot in the
 * fatal cell still counts in the final score.
 */
#include "Form1.h"

#include "forms/Arithmetic.h"
#include "forms/MessageBox.h"

void Form1::DotTick()
{
    // All twenty dots are read on every tick; no two share a cell, so at most
    // one is eaten.
    for (const Dot& dot : dots_) {
        const bool shown = dot.image->isVisible();
        const bool onLeft = module1_.PosLeft == dot.left;
        const bool onTop = module1_.PosTop == dot.top;
        if (onLeft && onTop && shown) {
            // Hiding also marks the dot as eaten: later ticks read shown as false and add no
            // second point.
            dot.image->setVisible(false);
            Points = forms::CheckedAdd(Points, 1);
        }
    }

    Label2.setCaption(QStringLiteral("nombres de points: ") + forms::ToText(Points));

    // Exact comparison works because player and chaser both move in 620-twip steps from grid
    // corners.
    const bool sameLeft = Picture5.left() == forms::ToSingle(module1_.PosLeft);
    const bool sameTop = Picture5.top() == forms::ToSingle(module1_.PosTop);
    if (!(sameLeft && sameTop))
        return;

    for (forms::PictureBox* eater : eaters_)
        eater->setVisible(false);
    forms::MsgBox(QStringLiteral("Niark Niark !!!!!! GAME OVER !!!!!!    points:") +
                      forms::ToText(Points),
                  forms::vbCritical, QStringLiteral("Tu t'est fait manger ^^"));
    Unload();
}
