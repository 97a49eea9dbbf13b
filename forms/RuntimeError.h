#pragma once

#include <QString>

#include <exception>

namespace forms {

// The run time's error: raised by an overflow, a floating-point fault or a
// failing call of the layer. Nothing in the game catches it; the boundary
// around every handler shows it and ends the program.
class RuntimeError : public std::exception
{
public:
    enum Number { InvalidProcedureCall = 5, Overflow = 6, InternalError = 51 };

    RuntimeError(int number, QString description);

    static RuntimeError overflow() { return {Overflow, QStringLiteral("Overflow")}; }

    int number() const noexcept { return number_; }
    const QString& description() const noexcept { return description_; }
    // The text of the error box: "Run-time error '6':\n\nOverflow".
    QString message() const;
    const char* what() const noexcept override { return what_.constData(); }

private:
    int number_;
    QString description_;
    QByteArray what_;
};

} // namespace forms
