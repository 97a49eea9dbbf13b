#pragma once

#include <cstdio>
#include <string>

// The bounds that a benchmark's figures must keep, printed one per line; the
// program's exit status says whether all were kept.
class Verdict
{
public:
    // A figure and the most it may be.
    void atMost(const std::string& what, double value, double limit, const char* unit)
    {
        const bool kept = value <= limit;
        failed_ = failed_ || !kept;
        std::printf("  %-58s %10.3f %-4s <= %10.3f  %s\n", what.c_str(), value, unit, limit,
                    kept ? "PASS" : "FAIL");
    }
    // A fact that must hold, with what was seen.
    void holds(const std::string& what, bool kept, const std::string& seen)
    {
        failed_ = failed_ || !kept;
        std::printf("  %-58s %s  %s\n", what.c_str(), seen.c_str(), kept ? "PASS" : "FAIL");
    }

    int status() const { return failed_ ? 1 : 0; }

private:
    bool failed_ = false;
};
