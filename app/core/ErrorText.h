#pragma once
#include <QString>
#include <exception>

// The text form of a failure, as the sign-in pages match on it:
// "Exception: Connection error: ...", "Exception: Request failed with status
// code 404", "BlockedCompanyException: MAINTENANCE", ...
inline QString errorText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

// The text of a caught exception, for debug-log lines.
QString errorText(std::exception_ptr error);

// A text form with its first "Exception: " taken out.
inline QString withoutExceptionPrefix(QString text)
{
    static const QLatin1String prefix("Exception: ");
    const qsizetype at = text.indexOf(prefix);
    if (at >= 0)
        text.remove(at, prefix.size());
    return text;
}

// The text form as pages show an unexpected failure.
inline QString errorTextForUser(const std::exception &error)
{
    return withoutExceptionPrefix(errorText(error));
}
