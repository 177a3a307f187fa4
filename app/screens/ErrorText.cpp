/*
 * Removes only the first occurrence of the prefix, wherever it sits; text without it comes back
 * unchanged.
 */
#include "screens/ErrorText.h"

QString withoutExceptionPrefix(QString text)
{
    static const QString prefix = QStringLiteral("Exception: ");
    const qsizetype at = text.indexOf(prefix);
    if (at >= 0)
        text.remove(at, prefix.size());
    return text;
}

QString errorTextWithoutPrefix(const std::exception &error)
{
    return withoutExceptionPrefix(QString::fromUtf8(error.what()));
}
