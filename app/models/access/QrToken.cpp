/*
 * Pulls the token out of a code read at the front desk.
 */
#include "models/access/QrToken.h"

#include <QJsonDocument>
#include <QJsonObject>

QString extractQrToken(const QString &code)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(code.toUtf8(), &error);
    // A parse error, a JSON array or a bare token string all return the text as it was read.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return code;
    const QJsonValue token = doc.object().value(QStringLiteral("token"));
    // {"token": 5} returns the original text, because the token is not a string.
    return token.isString() ? token.toString() : code;
}
