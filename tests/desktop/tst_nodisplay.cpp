// The shipped game started where no window can open: one line that names
// the cause, status 1, and no crash.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

namespace {

// A display number with no server: neither a socket nor a lock.
QString FreeDisplay()
{
    for (int number = 4700;; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
}

} // namespace

class NoDisplayTest : public QObject
{
    Q_OBJECT

private slots:
    void endsWithOneLine_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("line");
        const QString prefix = QStringLiteral("goblux: cannot open a window: ");
        const QString free = FreeDisplay();
        QTest::newRow("DISPLAY unset") << QStringList() << prefix + "no display (DISPLAY is not set)";
        QTest::newRow("DISPLAY empty") << QStringList{QStringLiteral("DISPLAY=")}
                                       << prefix + "no display (DISPLAY is not set)";
        QTest::newRow("nothing answers")
            << QStringList{"DISPLAY=" + free}
            << prefix + QStringLiteral("no display (cannot connect to DISPLAY \"%1\")").arg(free);
        QTest::newRow("malformed DISPLAY")
            << QStringList{QStringLiteral("DISPLAY=no display here")}
            << prefix + "no display (DISPLAY \"no display here\" is not a display name)";
        QTest::newRow("xcb named, DISPLAY unset")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")} << prefix + "no display (DISPLAY is not set)";
        QTest::newRow("platform that does not exist")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=nosuchplatform")}
            << prefix + "the platform \"nosuchplatform\" (QT_QPA_PLATFORM) cannot start";
        QTest::newRow("platform that cannot start here")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=eglfs")}
            << prefix + "the platform \"eglfs\" (QT_QPA_PLATFORM) cannot start";
    }

    void endsWithOneLine()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, line);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());

        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            variables.remove(QLatin1String(name));
        for (const QString& variable : environment)
            variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QProcess game;
        game.setProcessEnvironment(variables);
        game.setWorkingDirectory(scratch.path());
        // Core dumps allowed: an abort would leave one in the scratch folder.
        game.setChildProcessModifier([] {
            const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
            setrlimit(RLIMIT_CORE, &unlimited);
        });
        game.start(QStringLiteral(GOBLUX_EXECUTABLE), {});
        QVERIFY2(game.waitForFinished(5000), "the game runs on without a window");

        QCOMPARE(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(game.readAllStandardError()), line + u'\n');
        QCOMPARE(game.readAllStandardOutput(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(NoDisplayTest)

#include "tst_nodisplay.moc"
