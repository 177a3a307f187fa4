/*
 * Pulls a pickup code out of scanned or typed desk text and checks its form.
 */
#include "models/parcels/PickupCode.h"

#include <QJsonDocument>
#include <QJsonObject>

QString extractPickupCode(const QString &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    // Only an object whose pickupCode is a string is used. Any other JSON, or non-JSON text, falls
    // through to blank stripping. A JSON object without a code therefore comes back as its own
    // compacted text, which isPickupCode refuses.
    if (doc.isObject()) {
        const QJsonValue code = doc.object().value(QStringLiteral("pickupCode"));
        if (code.isString())
            return code.toString();
    }
    QString out;
    for (const QChar c : text) {
        if (!c.isSpace())
            out += c;
    }
    return out;
}

bool isPickupCode(const QString &code)
{
    if (code.size() != 6)
        return false;
    for (const QChar c : code) {
        // The range test rejects any character outside ASCII 0–9, full-width digits included.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}
