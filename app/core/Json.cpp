#include "core/Json.h"

DecodeError::DecodeError(const QString &record, const QString &key, const QString &what)
    : std::runtime_error(QStringLiteral("DecodeError: %1.%2 %3").arg(record, key, what).toStdString())
{
}

namespace json {

namespace {
thread_local const char *t_record = "value";
}

const char *currentRecord()
{
    return t_record;
}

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
