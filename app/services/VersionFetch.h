#pragma once
#include <QCoroTask>
#include <QObject>
#include <QString>

class ApiClient;

// The "version" text of GET /app/version, or "" on any failure (the
// configuration pages show it).
QCoro::Task<QString> fetchVersion(ApiClient &api, QObject *context = nullptr);
