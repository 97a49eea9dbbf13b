/*
 * Builds the error's text once, as UTF-8, so what() can return a lasting pointer.
 */
#include "RuntimeError.h"

namespace forms {

// what_ must be declared last, because message() reads the other two members.
RuntimeError::RuntimeError(int number, QString description)
    : number_(number), description_(std::move(description)), what_(message().toUtf8())
{
}

QString RuntimeError::message() const
{
    return QStringLiteral("Run-time error '%1':\n\n%2").arg(number_).arg(description_);
}

} // namespace forms
