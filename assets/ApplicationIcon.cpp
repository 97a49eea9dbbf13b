#include "ApplicationIcon.h"

#include "assets/ApplicationId.h"
#include "Icon.h"

namespace assets {

QIcon ApplicationIcon()
{
    // Drawing all eight sizes would cost the first frame several
    // milliseconds; the files that the build drew load only when asked for.
    QIcon icon;
    for (int size : ApplicationIconSizes)
        icon.addFile(QStringLiteral(":/icon/%1x%1/apps/%2.png").arg(size).arg(QLatin1String(ApplicationId)),
                     QSize(size, size));
    return icon;
}

} // namespace assets
