/*
 * Rethrows a captured exception to read its what() text, or gives a fixed fallback.
 */
#include "core/ErrorText.h"

QString errorText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}
