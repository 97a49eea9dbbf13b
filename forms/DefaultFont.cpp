#include "DefaultFont.h"

#include <QStringList>

namespace forms {

QFont DefaultFont()
{
    QFont font;
    // Liberation Sans is metric-compatible with Arial; without it the
    // system's sans serif stands in.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Sans Serif")});
    font.setPointSize(8);
    return font;
}

} // namespace forms
