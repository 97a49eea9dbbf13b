// The shipped game started where no window can open: one line that names
// the cause, status 1, and no crash.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A display number with no server: neither a socket nor a lock (and away
// from the silent display below, whose TCP port xcb would fall back to).
QString FreeDisplay()
{
    // The first number with neither file wins, so a leftover /tmp/.X4700-lock alone is enough to
    // move the answer on to ":4701".
    for (int number = 4700;; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
}

// An X display on loopback TCP that takes connections but never answers:
// the kernel completes them into the listen queue, and nothing reads.
class SilentDisplay
{
public:
    SilentDisplay()
    {
        // display_ doubles as the stop condition: the first port that can be bound fills it and
        // ends the loop. If 5700 to 5799 are all taken it stays empty, which initTestCase reports.
        for (int number = 5700; number < 5800 && display_.isEmpty(); ++number) {
            const int listener = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            // X display n listens on TCP port 6000 + n, so 5700 gives port 11700 and 5799 gives
            // 11799, both within 16 bits.
            address.sin_port = htons(static_cast<uint16_t>(6000 + number));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                listen(listener, 4) == 0) {
                listener_ = listener;
                // The host before the colon makes xcb connect over TCP; a bare ":5700" would look
                // for a Unix socket first.
                display_ = QStringLiteral("127.0.0.1:%1").arg(number);
            } else {
                close(listener);
            }
        }
    }
    ~SilentDisplay()
    {
        if (listener_ >= 0)
            close(listener_);
    }
    // A copy would close the same descriptor a second time.
    SilentDisplay(const SilentDisplay&) = delete;
    SilentDisplay& operator=(const SilentDisplay&) = delete;

    // Empty where no port was free.
    QString display() const { return display_; }

private:
    int listener_ = -1;
    QString display_;
};

} // namespace

// silent_ is a member so that its port stays open from the data function, which writes its name
// into a row, until the game has run against it.
class NoDisplayTest : public QObject
{
    Q_OBJECT

    SilentDisplay silent_;

private slots:
    // QtTest runs this first and skips the tests if it fails, so the silent display's row is never
    // built from an empty name.
    void initTestCase() { QVERIFY2(!silent_.display().isEmpty(), "no free loopback port for a silent display"); }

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
        // The connection itself succeeds here, so the game has to give up waiting for a reply, and
        // do so within the 15 seconds that endsWithOneLine allows.
        QTest::newRow("a display that never answers")
            << QStringList{"DISPLAY=" + silent_.display()}
            << prefix + QStringLiteral("no display (display \"%1\" does not answer)").arg(silent_.display());
        QTest::newRow("malformed DISPLAY")
            << QStringList{QStringLiteral("DISPLAY=no display here")}
            << prefix + "no display (DISPLAY \"no display here\" is not a display name)";
        // Naming the platform must not change the cause: the line is the one for a missing
        // display, not the one for a platform that cannot start.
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

        // The tester's own desktop settings go first, so that the row alone decides what the game
        // finds; an inherited DISPLAY would let the window open.
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            variables.remove(QLatin1String(name));
        // Splits at the first "=" only: "DISPLAY=:4700" sets ":4700", and "DISPLAY=" sets an empty
        // value, which is a different case from a variable that is absent.
        for (const QString& variable : environment)
            variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QProcess game;
        game.setProcessEnvironment(variables);
        game.setWorkingDirectory(scratch.path());
        // Core dumps allowed: an abort would leave one in the scratch folder.
        game.setChildProcessModifier([] {
            // This runs in the child just before it becomes the game, so the limits of the test
            // process stay as they are.
            const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
            setrlimit(RLIMIT_CORE, &unlimited);
        });
        game.start(QStringLiteral(GOBLUX_EXECUTABLE), {});
        QVERIFY2(game.waitForFinished(15000), "the game runs on without a window");

        // Checked before the exit status, so that a core file is reported by name.
        QCOMPARE(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        // The exit code means something only after a normal exit, so this comparison comes before
        // it.
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 1);
        // The whole stream is compared, final newline included, so an extra warning from Qt fails
        // the row too.
        QCOMPARE(QString::fromLocal8Bit(game.readAllStandardError()), line + u'\n');
        QCOMPARE(game.readAllStandardOutput(), QByteArray());
    }
};

// A main without a GUI application, so the test itself needs no display.
QTEST_GUILESS_MAIN(NoDisplayTest)

#include "tst_nodisplay.moc"
