/*
 * Logs calls and serves draws from the front of a queue that can be topped up midway.
 */
#include "ScriptedRandom.h"

#include <stdexcept>
#include <utility>

ScriptedRandom::ScriptedRandom(QList<float> draws) : draws_(std::move(draws)) {}

void ScriptedRandom::script(const QList<float>& draws) { draws_ += draws; }

// Digit 3 gives 0.35, which times ten and cut to a whole number is 3 again.
float ScriptedRandom::drawFor(int digit)
{
    // The middle of the digit's tenth, clear of both ends.
    return (float(digit) + 0.5f) / 10.0f;
}

void ScriptedRandom::reseedFromClock() { log_ << QStringLiteral("reseed"); }

float ScriptedRandom::next()
{
    // Logged before the check, so a draw that throws still shows in calls().
    log_ << QStringLiteral("draw");
    if (draws_.isEmpty())
        throw std::logic_error("ScriptedRandom: more draws than scripted");
    return draws_.takeFirst();
}
