#pragma once

#include <QSize>
#include <QString>

#include <sys/types.h>

// A private X display for one test run: Xvfb on the first free display number
// and openbox managing it. Both die with the test process, however it ends.
class VirtualDisplay
{
public:
    static constexpr int Width = 1280;
    static constexpr int Height = 1024;

    explicit VirtualDisplay(QSize size = QSize(Width, Height), int depth = 24)
        : size_(size), depth_(depth)
    {
    }
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Starts the server and the window manager and waits until the window
    // manager is running. On failure, failure() says why and nothing is left
    // running.
    bool start();
    void stop();

    // ":<n>", for DISPLAY.
    QString name() const { return name_; }
    QString failure() const { return failure_; }

private:
    bool startServer();
    bool startWindowManager();

    QSize size_;
    int depth_;
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    QString name_;
    QString failure_;
    QString configHome_;
};
