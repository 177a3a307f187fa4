#pragma once
#include <QCoroTask>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QUrlQuery>

#include <optional>

class ApiClient;

// A GET whose failure is an empty answer instead of an exception, logged as
// `who` + " failed: " + the error. Never throws, so a screen can start
// several at once and await each in turn.
QCoro::Task<std::optional<QJsonValue>> getOrNothing(ApiClient &api, QString path, QUrlQuery query, QObject *context,
                                                    QString who);
