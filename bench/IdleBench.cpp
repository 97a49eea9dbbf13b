// Idle cost of the game against the empty window: the CPU time of a stretch
// of play with no key pressed (all three timers running), measured inside
// each process from its first painted frame on. The two run at the same time,
// side by side, several rounds.
//   bench_idle [--smoke] [--rounds N] [--ms N]

#include "Median.h"
#include "ProbeProcess.h"
#include "Verdict.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double MaxIdleRatio = 1.5;

struct Stretch
{
    double cpuMs = 0;
    double wallMs = 0;
    std::string ended;
};

bool Parse(const std::string& output, Stretch& stretch)
{
    char ended[32] = {};
    if (std::sscanf(output.c_str(), "idle cpu_ms=%lf wall_ms=%lf ended=%31s", &stretch.cpuMs,
                    &stretch.wallMs, ended) != 3 ||
        stretch.wallMs <= 0)
        return false;
    stretch.ended = ended;
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    bool smoke = false;
    int rounds = 3;
    int stretchMs = 10000;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--smoke"))
            smoke = true;
        else if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--ms") && i + 1 < argc)
            stretchMs = std::atoi(argv[++i]);
    }
    if (smoke) {
        rounds = 1;
        stretchMs = 300;
    }

    const std::vector<std::string> idle{"--idle", std::to_string(stretchMs)};
    // CPU time per 10 s of play: a capture can end the game's stretch early.
    std::vector<double> gamePer10s, emptyPer10s;
    int caught = 0;
    for (int round = 0; round < rounds; ++round) {
        ProbeProcess gameProcess(GOBLUX_GAME_PROBE, idle);
        ProbeProcess emptyProcess(GOBLUX_EMPTY_WINDOW, idle);
        if (!gameProcess.start() || !emptyProcess.start()) {
            std::fprintf(stderr, "bench_idle: a probe did not start\n");
            return 2;
        }
        const ProbeProcess::Result game = gameProcess.finish();
        const ProbeProcess::Result empty = emptyProcess.finish();
        Stretch gameStretch, emptyStretch;
        if (!game.ok || !empty.ok || !Parse(game.output, gameStretch) ||
            !Parse(empty.output, emptyStretch)) {
            std::fprintf(stderr, "bench_idle: a probe failed:\n  game: %s\n  empty window: %s\n",
                         game.output.c_str(), empty.output.c_str());
            return 2;
        }
        caught += gameStretch.ended == "caught";
        gamePer10s.push_back(gameStretch.cpuMs * 10000 / gameStretch.wallMs);
        emptyPer10s.push_back(emptyStretch.cpuMs * 10000 / emptyStretch.wallMs);
        std::printf("  round %d: game %.1f ms CPU in %.0f ms (%s), empty window %.1f ms CPU in %.0f ms\n",
                    round + 1, gameStretch.cpuMs, gameStretch.wallMs, gameStretch.ended.c_str(),
                    emptyStretch.cpuMs, emptyStretch.wallMs);
    }

    const double game = Median(gamePer10s), empty = Median(emptyPer10s);
    std::printf("idle CPU time (user + system) per 10 s of play, %d rounds of %d ms, platform %s%s\n",
                rounds, stretchMs, ProbePlatform(),
                caught ? " (some game stretches ended early at a capture)" : "");
    std::printf("  game          median %8.2f ms\n", game);
    std::printf("  empty window  median %8.2f ms\n", empty);
    if (smoke)
        return 0;
    Verdict verdict;
    verdict.atMost("idle CPU, game / empty window", game / empty, MaxIdleRatio, "x");
    return verdict.status();
}
