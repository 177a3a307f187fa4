#pragma once
#include <QDateTime>
#include <QJsonObject>

// The "createdAt" of a record (post, alert, notification, trace): the current date-time
// when it is absent, not a string, or not an ISO-8601 date-time.
QDateTime createdAtOrNow(const QJsonObject &o);
