#pragma once
#include <QList>
#include <QVariant>
#include <QVariantList>

// A list of gadgets as QML reads it: each item wrapped in a QVariant.
template<typename T>
QVariantList toVariantList(const QList<T> &items)
{
    QVariantList out;
    out.reserve(items.size());
    for (const T &item : items)
        out.append(QVariant::fromValue(item));
    return out;
}
