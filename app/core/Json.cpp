/*
 * Out-of-line parts of the strict JSON decoders. Scope sets and restores a per-thread record name,
 * and every DecodeError is labelled with it. The date checks and the object and array checks throw
 * that error on a wrong type or an unparsable text.
 */
#include "core/Json.h"

#include "core/LimaTime.h"

// With no Scope active, a missing "id" number reads "DecodeError: value.id is missing or not a
// number".
DecodeError::DecodeError(const QString &record, const QString &key, const QString &what)
    : std::runtime_error(QStringLiteral("DecodeError: %1.%2 %3").arg(record, key, what).toStdString())
{
}

namespace json {

namespace {
// Kept per thread, so decoders running on different threads name their own records. Only the
// pointer is stored, so a record name must outlive its Scope.
thread_local const char *t_record = "value";
}

const char *currentRecord()
{
    return t_record;
}

// Saves the outer name, so nested decoding, such as an element inside a response body, restores it
// when the inner Scope ends.
Scope::Scope(const char *record)
    : m_previous(t_record)
{
    t_record = record;
}

Scope::~Scope()
{
    t_record = m_previous;
}

void fail(const QString &key, const char *expected)
{
    throw DecodeError(QString::fromLatin1(t_record), key,
                      QStringLiteral("is missing or not a %1").arg(QLatin1String(expected)));
}

QDateTime reqDateTime(const QJsonObject &o, const QString &key)
{
    const QDateTime parsed = parseIsoDateTime(req<QString>(o, key));
    if (!parsed.isValid())
        fail(key, "ISO-8601 date-time");
    return parsed;
}

std::optional<QDateTime> maybeDateTime(const QJsonObject &o, const QString &key)
{
    const std::optional<QString> text = maybe<QString>(o, key);
    if (!text)
        return std::nullopt;
    const QDateTime parsed = parseIsoDateTime(*text);
    if (!parsed.isValid())
        fail(key, "ISO-8601 date-time");
    return parsed;
}

QJsonObject object(const QJsonValue &v, const char *what)
{
    if (!v.isObject())
        throw DecodeError(QString::fromLatin1(t_record), QString::fromLatin1(what), QStringLiteral("is not an object"));
    return v.toObject();
}

QJsonArray array(const QJsonValue &v, const char *what)
{
    if (!v.isArray())
        throw DecodeError(QString::fromLatin1(t_record), QString::fromLatin1(what), QStringLiteral("is not a list"));
    return v.toArray();
}

} // namespace json
