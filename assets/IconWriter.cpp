// Writes the application icon as PNG files for an icon theme:
//   goblux_icon_writer <folder> <name> <size>...
// makes <folder>/<size>x<size>/apps/<name>.png for each size.
#include "Icon.h"

#include <QDir>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <folder> <name> <size>...\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        // toInt clears ok on text that is no number, but accepts 0 and negative values, hence the
        // second test. Sizes are handled in order: with "64 x", the 64 pixel file is already
        // written when the run ends with status 2.
        const int size = QString::fromLatin1(argv[i]).toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "not a size: %s\n", argv[i]);
            return 2;
        }
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(apps, name);
        // mkpath also succeeds when the folder is already there, so a repeated run still reaches
        // save.
        if (!QDir().mkpath(apps) || !assets::ApplicationIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
