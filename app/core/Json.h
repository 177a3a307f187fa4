#pragma once
// Typed helpers that keep each record's fromJson as short as its key table.
// Decoding is strict: a missing or mistyped required key throws DecodeError
// naming the record and the key.
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

class DecodeError : public std::runtime_error
{
public:
    DecodeError(const QString &record, const QString &key, const QString &what);
    QString message() const { return QString::fromUtf8(what()); }
};

namespace json {

template<typename T>
struct Reader;

template<>
struct Reader<QString>
{
    static bool is(const QJsonValue &v) { return v.isString(); }
    static QString get(const QJsonValue &v) { return v.toString(); }
    static const char *name() { return "string"; }
};
template<>
struct Reader<double>
{
    static bool is(const QJsonValue &v) { return v.isDouble(); }
    static double get(const QJsonValue &v) { return v.toDouble(); }
    static const char *name() { return "number"; }
};
template<>
struct Reader<int>
{
    // A number an int can hold (a fraction is cut off); a larger one is not
    // an int, and converting it would be undefined.
    static bool is(const QJsonValue &v)
    {
        return v.isDouble() && v.toDouble() > -2147483649.0 && v.toDouble() < 2147483648.0;
    }
    static int get(const QJsonValue &v) { return static_cast<int>(v.toDouble()); }
    static const char *name() { return "number"; }
};
template<>
struct Reader<bool>
{
    static bool is(const QJsonValue &v) { return v.isBool(); }
    static bool get(const QJsonValue &v) { return v.toBool(); }
    static const char *name() { return "boolean"; }
};
template<>
struct Reader<QJsonObject>
{
    static bool is(const QJsonValue &v) { return v.isObject(); }
    static QJsonObject get(const QJsonValue &v) { return v.toObject(); }
    static const char *name() { return "object"; }
};
template<>
struct Reader<QJsonArray>
{
    static bool is(const QJsonValue &v) { return v.isArray(); }
    static QJsonArray get(const QJsonValue &v) { return v.toArray(); }
    static const char *name() { return "array"; }
};

// The record name used in DecodeError messages; set by Scope.
const char *currentRecord();

// Names the record being decoded for the duration of one fromJson.
class Scope
{
public:
    explicit Scope(const char *record);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    const char *m_previous;
};

[[noreturn]] void fail(const QString &key, const char *expected);

// Required key: present and of type T.
template<typename T>
T req(const QJsonObject &o, const QString &key)
{
    const QJsonValue v = o.value(key);
    if (!Reader<T>::is(v))
        fail(key, Reader<T>::name());
    return Reader<T>::get(v);
}

// Optional key: absent or null gives the fallback; another type is an error.
template<typename T>
T opt(const QJsonObject &o, const QString &key, T fallback = T())
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return fallback;
    if (!Reader<T>::is(v))
        fail(key, Reader<T>::name());
    return Reader<T>::get(v);
}

// Optional key kept as "none" when absent or null.
template<typename T>
std::optional<T> maybe(const QJsonObject &o, const QString &key)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!Reader<T>::is(v))
        fail(key, Reader<T>::name());
    return Reader<T>::get(v);
}

// Required ISO-8601 date-time string (read by parseIsoDateTime); a text that
// is not such a date fails like a missing key.
QDateTime reqDateTime(const QJsonObject &o, const QString &key);
// Optional ISO-8601 date-time: absent or null gives none; another type or a
// text that is not such a date fails.
std::optional<QDateTime> maybeDateTime(const QJsonObject &o, const QString &key);

// A JSON value that must be an object (for example a response body).
QJsonObject object(const QJsonValue &v, const char *what);
// A JSON value that must be an array.
QJsonArray array(const QJsonValue &v, const char *what);

// Decodes every element of an array (or of the "data" member of an object,
// for paged answers) with T::fromJson; any bad element fails the whole list.
template<typename T>
QList<T> decodeList(const QJsonValue &v)
{
    const QJsonArray items = v.isObject() ? array(v.toObject().value(QStringLiteral("data")), "data")
                                          : array(v, "list");
    QList<T> out;
    out.reserve(items.size());
    for (const QJsonValue &item : items)
        out.append(T::fromJson(object(item, "list element")));
    return out;
}

inline QJsonValue orNull(const std::optional<QString> &s)
{
    return s ? QJsonValue(*s) : QJsonValue(QJsonValue::Null);
}

} // namespace json
