#pragma once
#include <QString>
#include <exception>

// The text of a caught exception, for debug-log lines.
QString errorText(std::exception_ptr error);
