/*
 * Picks the environment's seed when it parses, 0 included, else a random one.
 */
#include "SeededClock.h"

#include <QRandomGenerator>
#include <QString>

quint64 RunSeed()
{
    bool given = false;
    const quint64 seed = qEnvironmentVariable("GOBLUX_SEED").toULongLong(&given);
    return given ? seed : QRandomGenerator::global()->generate64();
}
