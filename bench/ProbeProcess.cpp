/*
 * Spawns a program with its standard output on a pipe, drains that pipe to its end, then reaps the
 * child together with the kernel's resource figures. start() leaves the pid, the pipe's read end
 * and the start time in the members; finish() uses them up, so it gives one result per start() and
 * a default one, not ok, without a running child. The destructor releases whatever a skipped
 * finish() left behind.
 */
#include "ProbeProcess.h"

#include <chrono>
#include <cstdlib>
#include <csignal>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

double NowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

ProbeProcess::ProbeProcess(std::string program, std::vector<std::string> arguments)
    : program_(std::move(program)), arguments_(std::move(arguments))
{
}

ProbeProcess::~ProbeProcess()
{
    // A child not yet reaped is killed and waited for, so that it leaves no zombie. finish()
    // resets pid_ to -1, which keeps a reaped pid, possibly reused by then, from being signalled.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0)
        close(output_);
}

bool ProbeProcess::start()
{
    int ends[2];
    if (pipe(ends) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);

    std::vector<char*> argv{program_.data()};
    for (std::string& argument : arguments_)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    startMs_ = NowMs();
    const int failed = posix_spawn(&pid_, program_.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or the read loop in finish() would never see
    // the end of the output.
    close(ends[1]);
    output_ = ends[0];
    // posix_spawn returns its error number. The pipe's read end stays open in output_ for the
    // destructor to close.
    if (failed) {
        pid_ = -1;
        return false;
    }
    return true;
}

ProbeProcess::Result ProbeProcess::finish()
{
    Result result;
    if (pid_ <= 0)
        return result;
    // Read until the child closes its end, then reap it: the wall time ends
    // when the kernel has the whole process gone.
    char buffer[4096];
    // Waiting before reading could hang: a child that prints more than the pipe holds blocks in
    // its write and never exits.
    ssize_t got;
    while ((got = read(output_, buffer, sizeof buffer)) > 0)
        result.output.append(buffer, std::size_t(got));
    int status = 0;
    rusage usage{};
    const pid_t reaped = wait4(pid_, &status, 0, &usage);
    result.wallMs = NowMs() - startMs_;
    pid_ = -1;
    close(output_);
    output_ = -1;
    if (reaped <= 0)
        return result;
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    result.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    result.maxRssKiB = usage.ru_maxrss;
    // A child ended by a signal is not ok, though its times and output are filled in.
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

ProbeProcess::Result ProbeProcess::Run(const std::string& program,
                                       const std::vector<std::string>& arguments)
{
    ProbeProcess process(program, arguments);
    if (!process.start())
        return {};
    return process.finish();
}

const char* ProbePlatform()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform && *platform ? platform : "default";
}
