// Whole games replayed on a clock of their own: the three ticks in the order
// of their intervals, arrow keys chosen by a seeded script, the real
// generator on a seeded clock. Every handler leaves the game consistent, and
// a seed replays its game exactly.

#include "support/FormsLayerReset.h"
#include "support/GameFixture.h"
#include "support/MessageBoxStandIn.h"
#include "support/SeededClock.h"
#include "support/WindowChecks.h"

#include "forms/KeyRecord.h"
#include "forms/Program.h"
#include "forms/Random.h"
#include "game/Form1Layout.h"
#include "game/Maze.h"

#include <QFile>
#include <QtTest>

#include <algorithm>

#include <random>

namespace {

constexpr int ArrowKeys[] = {forms::VK_DOWN, forms::VK_RIGHT, forms::VK_UP, forms::VK_LEFT};

class Replay
{
public:
    explicit Replay(quint64 seed) : source_(SeededClock(seed)), keys_(seed) { game_.form1.Show(); }

    // Plays until the chaser catches the player or the time is up; returns
    // an empty string, or what went wrong first.
    QString play(int limitMs)
    {
        for (int now = 50; now <= limitMs && game_.form1.isLoaded(); now += 50) {
            if (now % 50 == 0 && !after(QStringLiteral("dot tick"), [&] { game_.form1.DotTick(); }))
                break;
            if (now % 200 == 0 && game_.form1.isLoaded() &&
                !after(QStringLiteral("chaser tick"), [&] { game_.form1.ChaserTick(); }))
                break;
            if (now % 250 == 0 && game_.form1.isLoaded()) {
                pressSomeKeys();
                if (!after(QStringLiteral("player tick"), [&] { game_.form1.PlayerTick(); }))
                    break;
            }
            trace_.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                              .arg(now)
                              .arg(game_.module1.PosTop)
                              .arg(game_.module1.PosLeft)
                              .arg(game_.form1.Picture5.top())
                              .arg(game_.form1.Picture5.left())
                              .arg(game_.form1.Points));
        }
        return fault_;
    }

    // One line for every 50 ms played: the time in ms, the player's top and
    // left, the chaser's top and left, the points.
    const QStringList& trace() const { return trace_; }
    bool caught() const { return !game_.form1.isLoaded(); }
    const MessageBoxStandIn& boxes() const { return boxes_; }
    int16_t points() const { return game_.form1.Points; }

private:
    void pressSomeKeys()
    {
        // Mostly one key, sometimes none or two, as a player would: plain
        // remainders of the engine's numbers, which the standard fixes, so
        // that a recorded game plays the same with any standard library.
        const int roll = int(keys_() % 10);
        const int count = roll < 2 ? 0 : roll < 9 ? 1 : 2;
        for (int i = 0; i < count; ++i)
            forms::KeyRecord::instance().press(ArrowKeys[keys_() % 4]);
    }

    // Runs one handler and checks the game straight after it, so the fault names the handler that
    // caused it. False tells play to stop, which keeps the first fault.
    template <typename Handler>
    bool after(const QString& what, Handler handler)
    {
        handler();
        const QString fault = check();
        if (!fault.isEmpty())
            fault_ = QStringLiteral("after a %1: %2").arg(what, fault);
        return fault.isEmpty();
    }

    QString check() const
    {
        const Form1& form1 = game_.form1;
        const Module1& module1 = game_.module1;
        const auto row = maze::RowAt(module1.PosTop), column = maze::ColumnAt(module1.PosLeft);
        if (!row || !column || *row > 10 || *column > 17)
            return QStringLiteral("the player is off the play field");
        const auto chaserRow = maze::RowAt(int(form1.Picture5.top()));
        const auto chaserColumn = maze::ColumnAt(int(form1.Picture5.left()));
        if (!chaserRow || !chaserColumn || float(int(form1.Picture5.top())) != form1.Picture5.top())
            return QStringLiteral("the chaser is off the grid");

        int eaten = 0;
        for (const auto& element : form1.elements())
            if (element->name().startsWith(QLatin1String("Image")) && !element->isVisible())
                ++eaten; // walls are never hidden
        if (eaten != form1.Points)
            return QStringLiteral("%1 dots gone but %2 points").arg(eaten).arg(form1.Points);

        if (!form1.isLoaded()) {
            if (boxes_.asked().size() != 1)
                return QStringLiteral("%1 game-over boxes").arg(boxes_.asked().size());
            if (form1.Picture5.top() != module1.PosTop || form1.Picture5.left() != module1.PosLeft)
                return QStringLiteral("the game ended without a capture");
            return {};
        }
        if (!boxes_.asked().isEmpty())
            return QStringLiteral("a box, yet the game goes on");
        const forms::PictureBox* shown = nullptr;
        for (const forms::PictureBox* eater :
             {&form1.Picture1, &form1.Picture2, &form1.Picture3, &form1.Picture4})
            if (eater->isVisible())
                shown = shown ? nullptr : eater;
        if (!shown || shown->top() != module1.PosTop || shown->left() != module1.PosLeft)
            return QStringLiteral("no single eater shows where the player stands");
        return {};
    }

    MessageBoxStandIn boxes_;
    forms::ClockRandomSource source_;
    forms::ScopedRandomSource useSource_{source_};
    GameFixture game_;
    std::mt19937_64 keys_;
    QStringList trace_;
    QString fault_;
};

} // namespace

class ReplayTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { ResetFormsLayer(); }
    void cleanup() { VerifyNoWindowLeft(); }

    void aSeedReplaysItsGame()
    {
        const quint64 seed = RunSeed();
        QStringList traces;
        for (int run = 0; run < 2; ++run) {
            Replay replay(seed);
            const QString fault = replay.play(60'000);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(fault)));
            traces.append(replay.trace().join(u'\n') + (replay.caught() ? "caught" : "free"));
            DeleteRetired();
        }
        QVERIFY(!traces.first().isEmpty());
        QCOMPARE(traces.last(), traces.first());
    }

    // A whole game as the rules play it, kept in tests/data: a change of a
    // step, a draw or a point shows as the first line that differs. After a
    // deliberate change of the rules, GOBLUX_RECORD=1 tst_replay
    // theRecordedGame writes the file afresh; review its diff before it goes in.
    void theRecordedGame()
    {
        constexpr quint64 Seed = 51; // caught after 18 s of play, with 11 points
        Replay replay(Seed);
        const QString fault = replay.play(20'000);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QStringList played = replay.trace();
        played.append(replay.caught() ? QStringLiteral("caught") : QStringLiteral("free"));

        QFile file(QStringLiteral(GOBLUX_RECORDED_GAME));
        const QString header = QStringLiteral(
            "# The game of seed %1, one line every 50 ms: time in ms, player top and left,\n"
            "# chaser top and left (twips), points; then how it ended.\n").arg(Seed);
        if (qEnvironmentVariableIsSet("GOBLUX_RECORD")) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
            file.write((header + played.join(u'\n') + u'\n').toUtf8());
            QSKIP("recorded afresh");
        }
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), GOBLUX_RECORDED_GAME);
        QStringList recorded;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
            if (!line.startsWith(u'#'))
                recorded.append(line);
        for (qsizetype i = 0; i < std::max(recorded.size(), played.size()); ++i) {
            const QString expected = i < recorded.size() ? recorded[i] : QStringLiteral("(nothing)");
            const QString seen = i < played.size() ? played[i] : QStringLiteral("(nothing)");
            if (seen != expected)
                QFAIL(qPrintable(QStringLiteral("line %1 of the recorded game: recorded \"%2\", played \"%3\"")
                                     .arg(i + 1).arg(expected, seen)));
        }
    }

    void everyHandlerLeavesTheGameConsistent()
    {
        const quint64 base = RunSeed();
        int captures = 0;
        for (quint64 game = 0; game < 30; ++game) {
            const quint64 seed = base + game;
            Replay replay(seed);
            const QString fault = replay.play(120'000);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(fault)));
            if (replay.caught()) {
                ++captures;
                QCOMPARE(replay.boxes().asked().first().prompt,
                         QStringLiteral("Niark Niark !!!!!! GAME OVER !!!!!!    points:%1")
                             .arg(replay.points()));
            }
            DeleteRetired();
        }
        QVERIFY2(captures > 0, qPrintable(QStringLiteral("no capture from seed %1 on").arg(base)));
    }
};

QTEST_MAIN(ReplayTest)
#include "tst_replay.moc"
