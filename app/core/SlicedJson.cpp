/*
 * Decodes JSON in slices so a large answer does not block the UI thread for long. parseSliced
 * sends short or non-container text to parse in one go; otherwise it walks the top-level list or
 * object using JsonScan's boundaries, decodes each element or member alone with QJsonDocument, and
 * asks the SliceBudget between them. Only the top level and lists directly inside a top-level
 * object are walked piece by piece; deeper values are decoded whole. Any malformed step, or
 * trailing text, gives nullopt.
 */
#include "core/SlicedJson.h"

#include "core/JsonScan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace json {

namespace {

// The value written in text[start, end).
std::optional<QJsonValue> parseValue(const QByteArray &text, qsizetype start, qsizetype end)
{
    if (end <= start)
        return std::nullopt;
    // fromRawData points into text's bytes without copying them.
    const QByteArray part = QByteArray::fromRawData(text.constData() + start, end - start);
    QJsonParseError error{};
    if (part.front() == '{' || part.front() == '[') {
        const QJsonDocument doc = QJsonDocument::fromJson(part, &error);
        if (error.error != QJsonParseError::NoError)
            return std::nullopt;
        return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    }
    // A scalar cannot be a QJsonDocument on its own, so it is wrapped in a list of one; the size
    // check rejects text such as "1,2", which would give two elements.
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + part + "]", &error);
    if (error.error != QJsonParseError::NoError || wrapped.array().size() != 1)
        return std::nullopt;
    return wrapped.array().first();
}

template<typename T>
using Parsed = std::optional<std::pair<T, qsizetype>>; // the value and the position after it

// The list whose '[' is at `from`, element by element.
QCoro::Task<Parsed<QJsonArray>> listSliced(QByteArray text, qsizetype from, SliceBudget *budget)
{
    QJsonArray out;
    qsizetype pos = scan::skipSpace(text, from + 1);
    if (pos < text.size() && text.at(pos) == ']')
        co_return std::make_pair(out, pos + 1);
    while (true) {
        const qsizetype end = scan::valueEnd(text, pos);
        if (end < 0)
            co_return std::nullopt;
        const std::optional<QJsonValue> value = parseValue(text, pos, end);
        if (!value)
            co_return std::nullopt;
        out.append(*value);
        pos = scan::skipSpace(text, end);
        if (pos >= text.size())
            co_return std::nullopt;
        if (text.at(pos) == ']')
            co_return std::make_pair(out, pos + 1);
        if (text.at(pos) != ',')
            co_return std::nullopt;
        pos = scan::skipSpace(text, pos + 1);
        // The budget is asked only after a comma, so a pause always falls between two elements,
        // never inside one.
        if (budget->spent())
            co_await budget->pause();
    }
}

// The object whose '{' is at `from`, member by member; a member that is a
// list is parsed element by element.
QCoro::Task<Parsed<QJsonObject>> objectSliced(QByteArray text, qsizetype from, SliceBudget *budget)
{
    QJsonObject out;
    qsizetype pos = scan::skipSpace(text, from + 1);
    if (pos < text.size() && text.at(pos) == '}')
        co_return std::make_pair(out, pos + 1);
    while (true) {
        if (pos >= text.size() || text.at(pos) != '"')
            co_return std::nullopt;
        const qsizetype keyEnd = scan::valueEnd(text, pos);
        // The key is decoded as a JSON string, so its escapes are resolved before insert.
        const std::optional<QJsonValue> key = keyEnd < 0 ? std::nullopt : parseValue(text, pos, keyEnd);
        if (!key || !key->isString())
            co_return std::nullopt;
        pos = scan::skipSpace(text, keyEnd);
        if (pos >= text.size() || text.at(pos) != ':')
            co_return std::nullopt;
        pos = scan::skipSpace(text, pos + 1);

        qsizetype end = -1;
        if (pos < text.size() && text.at(pos) == '[') {
            const Parsed<QJsonArray> list = co_await listSliced(text, pos, budget);
            if (!list)
                co_return std::nullopt;
            // insert replaces an existing key, so a key given twice keeps its last value.
            out.insert(key->toString(), list->first);
            end = list->second;
        } else {
            end = scan::valueEnd(text, pos);
            const std::optional<QJsonValue> value = end < 0 ? std::nullopt : parseValue(text, pos, end);
            if (!value)
                co_return std::nullopt;
            out.insert(key->toString(), *value);
        }
        pos = scan::skipSpace(text, end);
        if (pos >= text.size())
            co_return std::nullopt;
        if (text.at(pos) == '}')
            co_return std::make_pair(out, pos + 1);
        if (text.at(pos) != ',')
            co_return std::nullopt;
        pos = scan::skipSpace(text, pos + 1);
        if (budget->spent())
            co_await budget->pause();
    }
}

} // namespace

// The check turns false once context is destroyed; with no context there is no check, and the
// budget never abandons.
std::function<bool()> whileAlive(QObject *context)
{
    if (!context)
        return {};
    return [guard = QPointer<QObject>(context)] { return !guard.isNull(); };
}

std::optional<QJsonValue> parse(const QByteArray &text)
{
    // Blank or empty text reads as JSON null rather than as a failure.
    if (text.trimmed().isEmpty())
        return QJsonValue(QJsonValue::Null);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error == QJsonParseError::NoError)
        return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    // As in parseValue, a top-level scalar such as 42 or "x" is read by wrapping it in a list of
    // one.
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + text + "]", &error);
    if (error.error == QJsonParseError::NoError && wrapped.array().size() == 1)
        return wrapped.array().first();
    return std::nullopt;
}

QCoro::Task<std::optional<QJsonValue>> parseSliced(QByteArray text, std::function<bool()> wanted,
                                                   qsizetype slicedFrom)
{
    const qsizetype start = scan::skipSpace(text, 0);
    // Text shorter than slicedFrom is parsed in one go, as is anything whose first non-blank byte
    // opens neither a list nor an object, including empty text.
    if (text.size() < slicedFrom || start >= text.size() || (text.at(start) != '[' && text.at(start) != '{'))
        co_return parse(text);

    SliceBudget budget(std::move(wanted));
    std::optional<QJsonValue> value;
    qsizetype end = -1;
    if (text.at(start) == '[') {
        const Parsed<QJsonArray> list = co_await listSliced(text, start, &budget);
        if (list) {
            value = QJsonValue(list->first);
            end = list->second;
        }
    } else {
        const Parsed<QJsonObject> object = co_await objectSliced(text, start, &budget);
        if (object) {
            value = QJsonValue(object->first);
            end = object->second;
        }
    }
    // end is just past the closing bracket; anything but blanks after it fails, as "{}x" would.
    if (!value || scan::skipSpace(text, end) != text.size())
        co_return std::nullopt;
    co_return value;
}

} // namespace json
