// The cost of each tick handler on a loaded, shown game window (offscreen,
// so that every repaint request is real), and of the paint that follows one
// sprite step against a repaint of the whole play field. Each iteration
// times only its handler or its paint; whatever it asked to repaint is
// painted after the clock stops, and no timer event is delivered meanwhile.
//   bench_ticks [--smoke] [Google Benchmark flags]

#include "Verdict.h"

#include "forms/KeyRecord.h"
#include "forms/Surface.h"
#include "game/Form1.h"
#include "game/Module1.h"

#include <QApplication>
#include <QDeadlineTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>

namespace {

constexpr double MaxTickNs = 5000;
constexpr double MaxStepPaintShare = 0.1;

// Counts the play field's paints.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The game window, loaded and shown once for every benchmark.
struct ShownGame
{
    ShownGame()
    {
        forms::KeyRecord::instance().clear();
        form1.Show();
        surface = form1.surface();
        surface->installEventFilter(&paints);
        // The offscreen platform exposes the window through its event queue.
        const QDeadlineTimer deadline(5000);
        while (paints.paints == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Paints what the last changes asked for, as the event loop would next,
    // without delivering any timer event.
    void paintPending() { QCoreApplication::sendPostedEvents(); }

    // The start of a game, with the points line written once.
    void restart()
    {
        form1.LoadGame();
        form1.DotTick();
        paintPending();
    }

    // An arrow press between two player ticks that carries the eater between
    // the start cell and the next one to the right.
    void pressAcrossFirstCells()
    {
        forms::KeyRecord::instance().press(module1.PosLeft == 50 ? forms::VK_RIGHT : forms::VK_LEFT);
    }

    Module1 module1;
    Form1 form1{module1};
    forms::Surface* surface = nullptr;
    PaintCounter paints;
};

ShownGame* game = nullptr;

template <typename Prepare, typename Measure>
void Timed(benchmark::State& state, Prepare prepare, Measure measure)
{
    for (auto _ : state) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        measure();
        const auto end = std::chrono::steady_clock::now();
        game->paintPending();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void Nothing() {}

void PlayerTickNoKey(benchmark::State& state)
{
    game->restart();
    Timed(state, Nothing, [] { game->form1.PlayerTick(); });
}

void PlayerTickStep(benchmark::State& state)
{
    game->restart();
    Timed(state, [] { game->pressAcrossFirstCells(); }, [] { game->form1.PlayerTick(); });
}

void DotTickNoDot(benchmark::State& state)
{
    game->restart();
    Timed(state, Nothing, [] { game->form1.DotTick(); });
}

void DotTickEatsDot(benchmark::State& state)
{
    game->restart();
    game->pressAcrossFirstCells();
    game->form1.PlayerTick(); // onto the first dot's cell
    Timed(
        state,
        [] {
            Form1& form1 = game->form1;
            form1.Image4.setVisible(true);
            form1.Points = 0;
            form1.Label2.setCaption(QStringLiteral("nombres de points: 0"));
            game->paintPending();
        },
        [] { game->form1.DotTick(); });
}

void ChaserTickFromStart(benchmark::State& state)
{
    game->restart();
    Timed(
        state,
        [] {
            game->form1.Picture5.setTop(3150);
            game->form1.Picture5.setLeft(4390);
            game->paintPending();
        },
        [] { game->form1.ChaserTick(); });
}

void PaintAfterStep(benchmark::State& state)
{
    game->restart();
    Timed(
        state,
        [] {
            game->pressAcrossFirstCells();
            game->form1.PlayerTick();
        },
        [] { game->paintPending(); });
}

void PaintWholeField(benchmark::State& state)
{
    game->restart();
    Timed(state, [] { game->surface->update(); }, [] { game->paintPending(); });
}

// Keeps the median of every benchmark that ran with repetitions.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    using ConsoleReporter::ConsoleReporter;
    std::map<std::string, double> medianNs;

    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medianNs[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(reports);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    bool smoke = false;
    bool repetitionsGiven = false;
    bool minTimeGiven = false;
    std::vector<char*> arguments{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--smoke")) {
            smoke = true;
            continue;
        }
        repetitionsGiven = repetitionsGiven || !std::strncmp(argv[i], "--benchmark_repetitions", 23);
        minTimeGiven = minTimeGiven || !std::strncmp(argv[i], "--benchmark_min_time", 20);
        arguments.push_back(argv[i]);
    }
    // The clock counts only the handler, so that a repetition of 0.05 s of
    // handler time is tens of thousands of ticks and their paints.
    static char briefly[] = "--benchmark_min_time=0.01";
    static char minTime[] = "--benchmark_min_time=0.05";
    static char once[] = "--benchmark_repetitions=1";
    static char nine[] = "--benchmark_repetitions=9";
    static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    // Repetitions of the benchmarks in random order, so that a slow spell of
    // the machine does not fall on one benchmark only.
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    if (smoke) {
        arguments.push_back(briefly);
        arguments.push_back(once);
    } else {
        if (!minTimeGiven)
            arguments.push_back(minTime);
        if (!repetitionsGiven) {
            arguments.push_back(nine);
            arguments.push_back(aggregatesOnly);
            arguments.push_back(interleaved);
        }
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    ShownGame shown;
    game = &shown;

    const auto add = [](const char* name, void (*function)(benchmark::State&)) {
        benchmark::RegisterBenchmark(name, function)->UseManualTime()->Unit(benchmark::kNanosecond);
    };
    add("PlayerTick/NoKey", PlayerTickNoKey);
    add("PlayerTick/Step", PlayerTickStep);
    add("DotTick/NoDot", DotTickNoDot);
    add("DotTick/EatsDot", DotTickEatsDot);
    add("ChaserTick/FromStart", ChaserTickFromStart);
    add("Paint/AfterStep", PaintAfterStep);
    add("Paint/WholeField", PaintWholeField);

    int benchmarkArgc = int(arguments.size());
    benchmark::Initialize(&benchmarkArgc, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(benchmarkArgc, arguments.data()))
        return 2;
    MedianReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                  : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    if (smoke)
        return 0;

    Verdict verdict;

    std::printf("tick cost (median) and paint after a step, platform offscreen\n");
    for (const char* tick : {"PlayerTick/NoKey", "PlayerTick/Step", "DotTick/NoDot", "DotTick/EatsDot",
                             "ChaserTick/FromStart"}) {
        const auto found = reporter.medianNs.find(tick);
        if (found != reporter.medianNs.end())
            verdict.atMost(std::string(tick) + " (median)", found->second / 1000, MaxTickNs / 1000, "us");
    }
    const auto step = reporter.medianNs.find("Paint/AfterStep");
    const auto whole = reporter.medianNs.find("Paint/WholeField");
    if (step != reporter.medianNs.end() && whole != reporter.medianNs.end())
        verdict.atMost("paint after a step / paint of the whole field", step->second / whole->second,
                       MaxStepPaintShare, "x");
    return verdict.status();
}
