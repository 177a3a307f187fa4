/*
 * Asks the backend for its published version and returns the text of the answer's "version" field;
 * a thrown failure only leaves a debug line, and a missing or non-string field also yields an
 * empty string.
 */
#include "services/VersionFetch.h"

#include "core/ErrorText.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QUrlQuery>

QCoro::Task<QString> fetchVersion(ApiClient &api, QObject *context)
{
    QString version;
    try {
        const QUrlQuery noQuery;
        const QJsonValue answer = co_await api.get(QStringLiteral("/app/version"), noQuery, context);
        const QJsonValue value = answer.toObject().value(QStringLiteral("version"));
        if (value.isString())
            version = value.toString();
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("fetchVersion failed: ") + errorText(e);
    }
    co_return version;
}
