#pragma once
#include <QString>
#include <exception>

// The text form of a failure as the sign-in pages show it: the exception's
// text with its first "Exception: " removed ("Exception: Request failed with
// status code 500" reads "Request failed with status code 500").
QString errorTextWithoutPrefix(const std::exception &error);
QString withoutExceptionPrefix(QString text);

// The text form of a failure, as the sign-in pages match on it:
// "Exception: Connection error: ...", "Exception: Request failed with status
// code 404", "BlockedCompanyException: MAINTENANCE", ...
inline QString errorText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

// The text form as pages show an unexpected failure.
inline QString errorTextForUser(const std::exception &error)
{
    return errorTextWithoutPrefix(error);
}
