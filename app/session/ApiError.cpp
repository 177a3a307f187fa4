/*
 * Builds the error's text once, at construction, from its kind, status and detail, and keeps a
 * UTF-8 copy so that what() returns a pointer that stays valid as long as the error lives.
 */
#include "session/ApiError.h"

#include <QJsonObject>

namespace {
// Http text uses only the status, for example "...status code 404"; Canceled uses neither status
// nor detail; Network, Timeout and Decode append the detail.
QString textFor(ApiError::Kind kind, int status, const QString &detail)
{
    switch (kind) {
    case ApiError::Kind::Network:
        return QStringLiteral("Exception: Connection error: %1").arg(detail);
    case ApiError::Kind::Timeout:
        return QStringLiteral("Exception: Connection timeout: %1").arg(detail);
    case ApiError::Kind::Http:
        return QStringLiteral("Exception: Request failed with status code %1").arg(status);
    case ApiError::Kind::Decode:
        return QStringLiteral("Exception: Unexpected response body: %1").arg(detail);
    case ApiError::Kind::Canceled:
        return QStringLiteral("Exception: Request cancelled");
    }
    return {};
}
} // namespace

ApiError::ApiError(Kind kind, int status, QJsonValue body, QString detail)
    : m_kind(kind)
    , m_status(status)
    , m_body(std::move(body))
    , m_text(textFor(kind, status, detail))
    , m_utf8(m_text.toUtf8())
{
}

QString ApiError::bodyMessage() const
{
    // A body that is not an object, or a "message" that is not a string, yields an empty string.
    const QJsonValue message = m_body.toObject().value(QStringLiteral("message"));
    return message.isString() ? message.toString() : QString();
}
