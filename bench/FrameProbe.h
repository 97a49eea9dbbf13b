#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <ctime>

// What a probe program does around its window, chosen on its command line
// (the shipped game reads none):
//   --first-frame  the program ends right after its first painted frame;
//   --idle <ms>    after the first frame it runs <ms> more, then prints the
//                  CPU time (user + system, all threads) of that stretch and ends.
// Without either the program runs as it would.
class FrameProbe : public QObject
{
public:
    static FrameProbe& instance();

    // Reads the command line and starts watching the application's paints.
    void install();
    // Ends the idle stretch before its time (the game is over).
    void endEarly(const char* why);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrameProbe() = default;
    void firstFrameDone();
    void report(const char* ending);

    enum class Mode { None, FirstFrame, Idle };
    Mode mode_ = Mode::None;
    int idleMs_ = 0;
    bool painted_ = false;
    bool reported_ = false;
    QElapsedTimer wall_;
    timespec cpuStart_{};
};
