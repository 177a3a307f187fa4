/*
 * Builds a FeedbackItem from one feedback record and maps its type and status codes to the Spanish
 * labels and badge variants that the header's properties read. Only id is read with json::req; the
 * other fields fall back to defaults. When the nested user object is present, it supplies the
 * reporter's name and email, which reporterText joins into one line.
 */
#include "models/console/FeedbackItem.h"

#include "core/Json.h"
#include "variants.h"

FeedbackItem FeedbackItem::fromJson(const QJsonObject &o)
{
    json::Scope scope("FeedbackItem");
    FeedbackItem f;
    f.id = json::req<QString>(o, QStringLiteral("id"));
    f.type = json::opt<QString>(o, QStringLiteral("type"), QStringLiteral("BUG"));
    f.title = json::opt<QString>(o, QStringLiteral("title"));
    f.description = json::opt<QString>(o, QStringLiteral("description"));
    f.status = json::opt<QString>(o, QStringLiteral("status"), QStringLiteral("OPEN"));
    // user is optional; without it both reporter fields stay unset, and reporterText returns an
    // empty string.
    if (const auto user = json::maybe<QJsonObject>(o, QStringLiteral("user"))) {
        // First and last name are joined with a space and then trimmed. Name "Ana" with no
        // lastName gives "Ana", and two empty parts give an empty string.
        const QString name = (json::opt<QString>(*user, QStringLiteral("name")) + QLatin1Char(' ')
                              + json::opt<QString>(*user, QStringLiteral("lastName")))
                                 .trimmed();
        // An empty joined name leaves reporterName unset, and reporterText then drops the email
        // too.
        if (!name.isEmpty())
            f.reporterName = name;
        f.reporterEmail = json::maybe<QString>(*user, QStringLiteral("email"));
    }
    return f;
}

QStringList FeedbackItem::types()
{
    return {QStringLiteral("BUG"), QStringLiteral("IMPROVEMENT")};
}

QStringList FeedbackItem::statuses()
{
    return {QStringLiteral("OPEN"), QStringLiteral("IN_PROGRESS"), QStringLiteral("RESOLVED"),
            QStringLiteral("CLOSED")};
}

QString FeedbackItem::typeLabelOf(const QString &type)
{
    if (type == QLatin1String("BUG"))
        return QStringLiteral("Error");
    if (type == QLatin1String("IMPROVEMENT"))
        return QStringLiteral("Mejora");
    return QStringLiteral("Todos");
}

int FeedbackItem::typeVariantOf(const QString &type)
{
    // Every type other than BUG, known or not, gets Info.
    return type == QLatin1String("BUG") ? StatusVariant::Danger : StatusVariant::Info;
}

QString FeedbackItem::statusLabelOf(const QString &status)
{
    if (status == QLatin1String("OPEN"))
        return QStringLiteral("Abierto");
    if (status == QLatin1String("IN_PROGRESS"))
        return QStringLiteral("En revisión");
    if (status == QLatin1String("RESOLVED"))
        return QStringLiteral("Resuelto");
    if (status == QLatin1String("CLOSED"))
        return QStringLiteral("Cerrado");
    return QStringLiteral("Todos");
}

int FeedbackItem::statusVariantOf(const QString &status)
{
    if (status == QLatin1String("OPEN"))
        return StatusVariant::Warning;
    if (status == QLatin1String("IN_PROGRESS"))
        return StatusVariant::Info;
    if (status == QLatin1String("RESOLVED"))
        return StatusVariant::Success;
    // CLOSED and unknown codes share Neutral.
    return StatusVariant::Neutral;
}

QString FeedbackItem::reporterText() const
{
    if (!reporterName)
        return {};
    return QStringLiteral("Reportado por ") + *reporterName + QStringLiteral(" · ") + reporterEmail.value_or(QString());
}
