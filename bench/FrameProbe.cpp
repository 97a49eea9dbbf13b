/*
 * Measures a run as its command line asks: up to the first painted frame, or the processor time
 * used over an idle span after it. install() picks the mode and starts watching events; the first
 * widget paint queues firstFrameDone(), which either quits or starts the clocks that report()
 * reads.
 */
#include "FrameProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

double CpuMs(const timespec& from, const timespec& to)
{
    // The nanosecond part may be negative: from 1.9 s to 2.1 s gives 1000 - 800 = 200 ms.
    return double(to.tv_sec - from.tv_sec) * 1e3 + double(to.tv_nsec - from.tv_nsec) / 1e6;
}

} // namespace

FrameProbe& FrameProbe::instance()
{
    static FrameProbe probe;
    return probe;
}

void FrameProbe::install()
{
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype idle = arguments.indexOf(QStringLiteral("--idle"));
    if (arguments.contains(QStringLiteral("--first-frame"))) {
        mode_ = Mode::FirstFrame;
    } else if (idle >= 0 && idle + 1 < arguments.size()) {
        mode_ = Mode::Idle;
        // Text that is no number gives 0, so the idle span then ends almost at once.
        idleMs_ = arguments.at(idle + 1).toInt();
    }
    if (mode_ == Mode::None)
        return;
    QCoreApplication::instance()->installEventFilter(this);
    // A probe that never paints must not hang its benchmark: SIGALRM ends it
    // with a failing status.
    alarm(unsigned(60 + idleMs_ / 1000));
}

bool FrameProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
        painted_ = true;
        // Queued: it runs once every widget of this frame has painted and the
        // frame has gone to the screen.
        QTimer::singleShot(0, this, [this] { firstFrameDone(); });
    }
    return QObject::eventFilter(watched, event);
}

void FrameProbe::firstFrameDone()
{
    if (mode_ == Mode::FirstFrame) {
        QCoreApplication::exit(0);
        return;
    }
    // Both clocks start only here, which keeps start-up and the first frame out of the figures.
    wall_.start();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart_);
    QTimer::singleShot(idleMs_, Qt::PreciseTimer, this, [this] {
        report("time");
        QCoreApplication::exit(0);
    });
}

void FrameProbe::endEarly(const char* why)
{
    // wall_ is invalid until the first frame is done, so an earlier end prints nothing.
    if (mode_ == Mode::Idle && wall_.isValid())
        report(why);
}

void FrameProbe::report(const char* ending)
{
    if (reported_)
        return;
    reported_ = true;
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    std::printf("idle cpu_ms=%.3f wall_ms=%lld ended=%s\n", CpuMs(cpuStart_, now),
                static_cast<long long>(wall_.elapsed()), ending);
    std::fflush(stdout);
}
