#pragma once
#include <QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrlQuery>

class ApiClient;

// One GET of a batch started at once.
struct GetRequest
{
    QString path;
    QUrlQuery query;
};

// Starts every GET at once and awaits each one to its end, so that none
// outlives the call; answers their bodies in the order asked, or throws the
// first failure once all have ended. `context` aborts them when destroyed.
QCoro::Task<QList<QJsonValue>> getAll(ApiClient &api, QList<GetRequest> requests, QObject *context);
