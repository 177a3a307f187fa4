#pragma once
// Decoding of large answers on the UI thread without holding it: the JSON
// text is split into its list elements (core/JsonScan.h) and decoded a few
// at a time, going back to the event loop between slices (SliceBudget).
// The results are the same as decoding in one go; a failure anywhere fails
// the whole. `wanted` is asked between slices: when it answers false the
// decoding stops and throws SliceBudget::Abandoned.
#include "core/Json.h"
#include "core/SliceBudget.h"

#include <QByteArray>
#include <QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace json {

// Texts from this size on are parsed in slices; smaller ones in one go.
constexpr qsizetype SlicedFrom = 64 * 1024;

// The JSON value of a text as QJsonDocument::fromJson reads it, a bare
// scalar too, and null for an empty text; none when it is not JSON.
std::optional<QJsonValue> parse(const QByteArray &text);

// parse() in slices: a list, or an object whose lists are members (a paged
// answer's "data"), is parsed element by element.
QCoro::Task<std::optional<QJsonValue>> parseSliced(QByteArray text, std::function<bool()> wanted = {},
                                                   qsizetype slicedFrom = SlicedFrom);

// A `wanted` for work done for `context`: true while it lives (always, for
// no context).
std::function<bool()> whileAlive(QObject *context);

// decodeList() in slices.
template<typename T>
QCoro::Task<QList<T>> decodeListSliced(QJsonValue v, std::function<bool()> wanted = {})
{
    const QJsonArray items = v.isObject() ? array(v.toObject().value(QStringLiteral("data")), "data")
                                          : array(v, "list");
    SliceBudget budget(std::move(wanted));
    QList<T> out;
    out.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        out.append(T::fromJson(object(items.at(i), "list element")));
        if (budget.spent())
            co_await budget.pause();
    }
    co_return out;
}

} // namespace json
