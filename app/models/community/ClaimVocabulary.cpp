/*
 * Holds the claim vocabulary: status, priority and type labels, their badge variants, the ordered
 * code lists and the chip row builder. The three status label sets share knownStatusLabel and
 * differ only in the IN_PROGRESS word and in what an unknown code becomes. The lists are
 * function-local statics built on first call and returned by reference.
 */
#include "models/community/ClaimVocabulary.h"

#include "variants.h"

namespace claimwords {

namespace {

// The four known codes share their words. Callers supply only the IN_PROGRESS wording and the
// fallback for any other value, including an empty one.
QString knownStatusLabel(const QString &status, const QString &inProgress, const QString &other)
{
    if (status == u"OPEN")
        return QStringLiteral("Abierto");
    if (status == u"IN_PROGRESS")
        return inProgress;
    if (status == u"RESOLVED")
        return QStringLiteral("Resuelto");
    if (status == u"CLOSED")
        return QStringLiteral("Cerrado");
    return other;
}

} // namespace

QString adminStatusLabel(const QString &status)
{
    return knownStatusLabel(status, QStringLiteral("En progreso"), QStringLiteral("Todos"));
}

QString residentStatusLabel(const QString &status)
{
    return knownStatusLabel(status, QStringLiteral("En progreso"), status);
}

QString providerStatusLabel(const QString &status)
{
    return knownStatusLabel(status, QStringLiteral("En proceso"), status);
}

int statusVariant(const QString &status)
{
    if (status == u"OPEN")
        return StatusVariant::Warning;
    if (status == u"IN_PROGRESS")
        return StatusVariant::Info;
    if (status == u"RESOLVED" || status == u"CLOSED")
        return StatusVariant::Success;
    return StatusVariant::Neutral;
}

QString priorityLabel(const QString &priority)
{
    if (priority == u"LOW")
        return QStringLiteral("Baja");
    if (priority == u"MEDIUM")
        return QStringLiteral("Media");
    if (priority == u"HIGH")
        return QStringLiteral("Alta");
    if (priority == u"URGENT")
        return QStringLiteral("Urgente");
    return QStringLiteral("Todas");
}

// LOW and any unknown code stay Neutral.
int priorityVariant(const QString &priority)
{
    if (priority == u"MEDIUM")
        return StatusVariant::Warning;
    if (priority == u"HIGH" || priority == u"URGENT")
        return StatusVariant::Danger;
    return StatusVariant::Neutral;
}

const QList<QPair<QString, QString>> &types()
{
    static const QList<QPair<QString, QString>> list{
        {QStringLiteral("WATER"), QStringLiteral("Agua")},
        {QStringLiteral("ELECTRICITY"), QStringLiteral("Luz")},
        {QStringLiteral("ELEVATOR"), QStringLiteral("Ascensor")},
        {QStringLiteral("SECURITY"), QStringLiteral("Seguridad")},
        {QStringLiteral("NOISE"), QStringLiteral("Ruido")},
        {QStringLiteral("CLEANING"), QStringLiteral("Limpieza")},
        {QStringLiteral("BILLING"), QStringLiteral("Pagos y cuotas")},
        {QStringLiteral("OTHER"), QStringLiteral("Otro")},
    };
    return list;
}

QString typeLabel(const QString &type)
{
    for (const auto &t : types()) {
        if (t.first == type)
            return t.second;
    }
    // A type that is not listed returns the code itself.
    return type;
}

const QStringList &statuses()
{
    static const QStringList list{QStringLiteral("OPEN"), QStringLiteral("IN_PROGRESS"), QStringLiteral("RESOLVED"),
                                  QStringLiteral("CLOSED")};
    return list;
}

const QStringList &priorities()
{
    static const QStringList list{QStringLiteral("LOW"), QStringLiteral("MEDIUM"), QStringLiteral("HIGH"),
                                  QStringLiteral("URGENT")};
    return list;
}

QList<ChipOption> chips(const QStringList &values, const QString &selected, bool allChip,
                        QString (*label)(const QString &))
{
    QList<ChipOption> out;
    // The all chip is selected when selected is empty. For example, statuses() with selected
    // "OPEN" and allChip set gives five chips, and only the second one is chosen.
    if (allChip)
        out.append({QString(), label(QString()), selected.isEmpty()});
    for (const QString &v : values)
        out.append({v, label(v), v == selected});
    return out;
}

bool isDone(const QString &status)
{
    return status == u"RESOLVED" || status == u"CLOSED";
}

} // namespace claimwords
