#pragma once

#include <QString>

#include <memory>

namespace forms {

// A connection to the X display that DISPLAY names, made beside Qt's own to
// learn why a window cannot open there. It connects in the background, so
// that it costs the start-up nothing, and is kept until Qt has its own
// connection: an X server that loses its last client resets. Only X11 builds
// have it.
class X11DisplayProbe
{
public:
    // Called from another thread when the server has not answered within a
    // few seconds (where Qt would wait for ever); it must end the program.
    using NoAnswer = void (*)(const QString& problem);

    explicit X11DisplayProbe(NoAnswer noAnswer);
    ~X11DisplayProbe();
    X11DisplayProbe(const X11DisplayProbe&) = delete;
    X11DisplayProbe& operator=(const X11DisplayProbe&) = delete;

    // Waits for the server's answer: why the display cannot be reached, in a
    // few words ("DISPLAY is not set"), or empty when it can.
    QString problem();

private:
    struct Attempt;
    std::shared_ptr<Attempt> attempt_;
    QString name_;
};

} // namespace forms
