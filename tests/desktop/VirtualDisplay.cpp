/*
 * Builds a disposable X desktop out of two child processes and a scratch folder, and takes it down
 * again. start() makes the folder, starts Xvfb, learns the display number over a pipe, then starts
 * openbox on that display and polls until it manages the screen. Both steps report through
 * failure_, quoting the end of the child's log before stop() deletes the folder that holds it.
 * stop() serves failure and destruction alike; it resets the pids to -1 and clears the folder
 * path, so a second call does nothing.
 */
#include "VirtualDisplay.h"

#include "X11Client.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int DisplayNumberFd = 3;

// Starts a program with its output in a log file. The child is told to end
// (SIGTERM, so that Xvfb removes its lock) when the test process dies, even
// by SIGKILL, so that no server outlives a run.
pid_t Spawn(const QList<QByteArray>& arguments, const QString& log, int displayNumberPipe = -1,
            const QByteArray& display = {}, const QByteArray& configHome = {})
{
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0)
        return child;

    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died between fork() and prctl(), no death signal would ever come; the changed
    // parent id shows that case.
    if (getppid() != parent)
        _exit(127);
    const int output = open(log.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int nothing = open("/dev/null", O_RDONLY);
    if (output < 0 || nothing < 0)
        _exit(127);
    dup2(nothing, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    if (displayNumberPipe >= 0)
        dup2(displayNumberPipe, DisplayNumberFd);
    if (!display.isEmpty())
        setenv("DISPLAY", display.constData(), 1);
    if (!configHome.isEmpty())
        setenv("XDG_CONFIG_HOME", configHome.constData(), 1);
    unsetenv("WAYLAND_DISPLAY");

    std::vector<char*> argv;
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when execvp() fails; _exit() skips the exit handlers and stdio buffers copied
    // from the parent.
    _exit(127);
}

// Ends a child: politely first, then for sure.
void Terminate(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    const QDeadlineTimer deadline(3000);
    // waitpid() gives 0 while the child runs, so the loop ends as soon as it is reaped, or on an
    // error. After 3 seconds SIGKILL follows, which a process cannot ignore.
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (deadline.hasExpired()) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        QThread::msleep(10);
    }
    pid = -1;
}

// Reaps a child that has ended and forgets its id.
bool Exited(pid_t& pid)
{
    // Once reaped, the pid may be reused by another process, so it is set to -1 and Terminate()
    // will not signal it.
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == pid)
        pid = -1;
    return pid <= 0;
}

QString Tail(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll().right(600)).trimmed();
}

} // namespace

VirtualDisplay::~VirtualDisplay() { stop(); }

bool VirtualDisplay::start()
{
    QByteArray scratch = QDir::temp().filePath(QStringLiteral("goblux-desktop-XXXXXX")).toLocal8Bit();
    // mkdtemp() replaces the X's inside the buffer itself, so scratch holds the real path
    // afterwards.
    if (!mkdtemp(scratch.data())) {
        failure_ = QStringLiteral("no scratch folder in %1").arg(QDir::tempPath());
        return false;
    }
    configHome_ = QString::fromLocal8Bit(scratch);
    for (const char* program : {"Xvfb", "openbox"}) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty()) {
            failure_ = QStringLiteral("%1 is not installed").arg(QLatin1String(program));
            stop();
            return false;
        }
    }
    if (startServer() && startWindowManager())
        return true;
    stop();
    return false;
}

bool VirtualDisplay::startServer()
{
    // Xvfb picks the first display number that has neither a socket nor a
    // lock and tells it on the pipe: no race with other servers.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        failure_ = QStringLiteral("no pipe for Xvfb");
        return false;
    }
    const QString log = configHome_ + QStringLiteral("/Xvfb.log");
    const QByteArray screen = QByteArray::number(size_.width()) + 'x' +
                              QByteArray::number(size_.height()) + 'x' + QByteArray::number(depth_);
    server_ = Spawn({"Xvfb", "-displayfd", QByteArray::number(DisplayNumberFd), "-screen", "0", screen,
                     "-nolisten", "tcp", "-noreset"},
                    log, pipeEnds[1]);
    // With the parent's copy of the write end closed, read() returns 0 if Xvfb dies, instead of
    // the loop waiting out the deadline.
    close(pipeEnds[1]);

    QByteArray number;
    const QDeadlineTimer deadline(15000);
    pollfd readable{pipeEnds[0], POLLIN, 0};
    while (!number.endsWith('\n') && !deadline.hasExpired()) {
        if (poll(&readable, 1, int(qMax<qint64>(1, deadline.remainingTime()))) <= 0)
            continue;
        char buffer[16];
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0)
            break; // the server ended without a display
        number.append(buffer, got);
    }
    close(pipeEnds[0]);
    if (!number.endsWith('\n')) {
        failure_ = QStringLiteral("Xvfb did not start: %1").arg(Tail(log));
        return false;
    }
    // A reply of "99" and a newline becomes ":99".
    name_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    return true;
}

bool VirtualDisplay::startWindowManager()
{
    // Its own configuration folder: openbox's defaults, whatever the user has.
    const QString log = configHome_ + QStringLiteral("/openbox.log");
    windowManager_ =
        Spawn({"openbox", "--sm-disable"}, log, -1, name_.toLocal8Bit(), configHome_.toLocal8Bit());

    X11Client client(name_);
    if (!client.isConnected()) {
        failure_ = QStringLiteral("Xvfb runs on %1 but takes no connection").arg(name_);
        return false;
    }
    const QDeadlineTimer deadline(15000);
    while (!client.hasWindowManager()) {
        if (Exited(windowManager_) || deadline.hasExpired()) {
            failure_ = QStringLiteral("openbox did not start: %1").arg(Tail(log));
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

void VirtualDisplay::stop()
{
    // The window manager is a client of the server, so it goes first, while its display still
    // exists.
    Terminate(windowManager_);
    Terminate(server_);
    // An empty path would make QDir mean the current folder.
    if (!configHome_.isEmpty())
        QDir(configHome_).removeRecursively();
    configHome_.clear();
}
