#include "core/PeruPhone.h"

std::optional<QString> toPeruPhone(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() != kPeruPhoneDigits)
        return std::nullopt;
    return QStringLiteral("+51") + trimmed;
}

QString peruPhoneDigits(QStringView text)
{
    // A number pasted in its international form loses the country prefix
    // rather than keeping "51" as its first two digits.
    const QStringView trimmed = text.trimmed();
    if (trimmed.startsWith(u"+51"))
        text = trimmed.mid(3);
    QString digits;
    digits.reserve(kPeruPhoneDigits);
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}
