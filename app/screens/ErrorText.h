#pragma once
#include <QString>
#include <exception>

// The text form of a failure as the sign-in pages show it: the exception's
// text with its first "Exception: " removed ("Exception: Request failed with
// status code 500" reads "Request failed with status code 500").
QString errorTextWithoutPrefix(const std::exception &error);
QString withoutExceptionPrefix(QString text);
