#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

namespace gx
{

// A change the core refuses for a reason the person can act on (an ID the catalogue does not hold, a
// value the calculation cannot carry). Its text is a French sentence written for the person. Anything
// else thrown while changing a project is a fault of the program, never shown as a refusal.
class TGxRefusal : public std::runtime_error
{
public:
    explicit TGxRefusal(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// What a person is told when a change failed with `failure`: a refusal's own text; for anything else a
// French message that says the program failed (the detail goes to the event log).
QString PersonMessageFor(const std::exception &failure);

// The message of an internal error, as the person reads it.
extern const char *const InternalErrorMessage;

} // namespace gx
