#pragma once

#include "forms/Random.h"

#include <QList>
#include <QStringList>

// Stands in for the run time's generator while it lives: hands out the draws
// it was given, in order, and logs every call ("reseed", "draw").
class ScriptedRandom : public forms::RandomSource
{
public:
    explicit ScriptedRandom(QList<float> draws = {});

    // Appends draws to those still to come.
    void script(const QList<float>& draws);
    // A draw that the game turns into the given whole number 0 to 9.
    static float drawFor(int digit);

    // The calls so far, e.g. "reseed, draw, reseed, draw".
    QString calls() const { return log_.join(QStringLiteral(", ")); }
    qsizetype remaining() const { return draws_.size(); }

    void reseedFromClock() override;
    // Throws std::logic_error when the script has run out.
    float next() override;

private:
    QList<float> draws_;
    QStringList log_;
    forms::ScopedRandomSource scope_{*this};
};
