/*
 * Configures a QLabel once, in its constructor; painting stays QLabel's.
 */
#include "PlainLabel.h"

namespace forms {

PlainLabel::PlainLabel(const QString& caption, Qt::Alignment horizontal, QWidget* parent)
    : QLabel(caption, parent)
{
    // Otherwise QLabel could take a caption containing tags for rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(horizontal | Qt::AlignTop);
    setBackgroundRole(QPalette::Button);
    setForegroundRole(QPalette::ButtonText);
    setAutoFillBackground(true);
}

} // namespace forms
