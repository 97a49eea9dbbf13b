#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

// One run of a probe program as a whole process: how long it took from
// start to exit, the CPU time and peak memory the kernel counted for it, its
// exit status and what it printed.
class ProbeProcess
{
public:
    struct Result
    {
        bool ok = false; // started, and exited with status 0
        double wallMs = 0;
        double cpuMs = 0; // user + system
        long maxRssKiB = 0;
        std::string output;
    };

    ProbeProcess(std::string program, std::vector<std::string> arguments);
    ~ProbeProcess();
    ProbeProcess(const ProbeProcess&) = delete;
    ProbeProcess& operator=(const ProbeProcess&) = delete;

    bool start();
    // Waits for the end and collects the figures.
    Result finish();

    // Starts, then finishes: one run on its own.
    static Result Run(const std::string& program, const std::vector<std::string>& arguments);

private:
    std::string program_;
    std::vector<std::string> arguments_;
    pid_t pid_ = -1;
    int output_ = -1;
    double startMs_ = 0;
};

// The Qt platform that the probes run on, for the figures' heading.
const char* ProbePlatform();
