#pragma once
#include <QJsonValue>
#include <QString>

// A typed whole number ("12", "-1") as a JSON integer, or null when the
// text is not one ("abc", "3.5", "").
inline QJsonValue wholeNumberOrNull(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    return ok ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}
