#include "core/PeruPhone.h"

std::optional<QString> toPeruPhone(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() != kPeruPhoneDigits)
        return std::nullopt;
    return QStringLiteral("+51") + trimmed;
}

QString peruPhoneInput(QStringView text)
{
    QString digits;
    digits.reserve(kPeruPhoneDigits);
    for (QChar c : text) {
        if (digits.size() == kPeruPhoneDigits)
            break;
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}
