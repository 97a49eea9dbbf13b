// Start-up of the game against the empty window: whole processes, started
// and ended right after their first painted frame, alternately A B A B.
//   bench_startup [--smoke] [--pairs N]

#include "Median.h"
#include "ProbeProcess.h"
#include "Verdict.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The time bound is a ratio of medians, the memory bound a difference: an empty window at 100 ms
// and 50 MiB allows the game 120 ms and 60 MiB.
constexpr double MaxStartupRatio = 1.2;
constexpr double MaxExtraMemoryMiB = 10;

} // namespace

int main(int argc, char* argv[])
{
    bool smoke = false;
    int pairs = 20;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--smoke"))
            smoke = true;
        else if (!std::strcmp(argv[i], "--pairs") && i + 1 < argc)
            pairs = std::atoi(argv[++i]);
    }
    // Applied after the loop, so --smoke wins over --pairs in either order.
    if (smoke)
        pairs = 1;

    const std::vector<std::string> firstFrame{"--first-frame"};
    // One pair first, not counted: it fills the page cache for both.
    const int warmUp = smoke ? 0 : 1;
    std::vector<double> gameMs, emptyMs, gameRss, emptyRss;
    // By default 21 pairs run and the first is dropped, which leaves 20 samples in each vector; a
    // smoke run counts its single pair.
    for (int i = 0; i < warmUp + pairs; ++i) {
        // Run() returns only once its child is reaped, so the two programs never compete with each
        // other for the processor.
        const ProbeProcess::Result game = ProbeProcess::Run(GOBLUX_GAME_PROBE, firstFrame);
        const ProbeProcess::Result empty = ProbeProcess::Run(GOBLUX_EMPTY_WINDOW, firstFrame);
        // Tested before the warm-up pair is skipped, so a failure there ends the run too. Status 2
        // keeps a failed probe apart from a missed bound, which gives 1.
        if (!game.ok || !empty.ok) {
            std::fprintf(stderr, "bench_startup: a probe failed (game %s, empty window %s)\n",
                         game.ok ? "ok" : "failed", empty.ok ? "ok" : "failed");
            return 2;
        }
        if (i < warmUp)
            continue;
        gameMs.push_back(game.wallMs);
        emptyMs.push_back(empty.wallMs);
        // KiB to MiB: 51200 becomes 50.
        gameRss.push_back(double(game.maxRssKiB) / 1024);
        emptyRss.push_back(double(empty.maxRssKiB) / 1024);
    }

    const double game = Median(gameMs), empty = Median(emptyMs);
    const double gameMiB = Median(gameRss), emptyMiB = Median(emptyRss);
    std::printf("start-up to the first painted frame, whole process, %d pairs A B, platform %s\n",
                pairs, ProbePlatform());
    std::printf("  game          median %8.2f ms   peak memory %7.2f MiB\n", game, gameMiB);
    std::printf("  empty window  median %8.2f ms   peak memory %7.2f MiB\n", empty, emptyMiB);
    // A smoke run shows that both probes start and end properly; its figures are printed but not
    // held to the bounds.
    if (smoke)
        return 0;
    Verdict verdict;
    verdict.atMost("start-up, game / empty window", game / empty, MaxStartupRatio, "x");
    verdict.atMost("peak memory, game - empty window", gameMiB - emptyMiB, MaxExtraMemoryMiB, "MiB");
    return verdict.status();
}
