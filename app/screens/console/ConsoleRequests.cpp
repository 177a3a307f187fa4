/*
 * Wraps an ApiClient GET so that a std::exception from the request becomes an empty optional plus
 * a debug log line, and the answer is set only on success.
 */
#include "screens/console/ConsoleRequests.h"

#include "core/ErrorText.h"
#include "session/ApiClient.h"

#include <QDebug>

QCoro::Task<std::optional<QJsonValue>> getOrNothing(ApiClient &api, QString path, QUrlQuery query, QObject *context,
                                                    QString who)
{
    std::optional<QJsonValue> answer;
    try {
        answer = co_await api.get(path, query, context);
    } catch (const std::exception &e) {
        qDebug().noquote() << who + QStringLiteral(" failed: ") + errorText(e);
    }
    co_return answer;
}
