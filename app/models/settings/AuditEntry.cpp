/*
 * Decodes audit-log entries and formats their parts for display: action labels and colours, kind
 * labels, author and time, and each change's old and new values as text. fromJson collects the
 * changes from a QJsonObject, which loses the order of its keys. decodePage therefore rereads the
 * raw answer text to get each entry's key order and re-sorts that entry's changes. The parsed page
 * and the text must be the same answer, because the i-th entry is paired with the i-th order list.
 */
#include "models/settings/AuditEntry.h"

#include "core/Json.h"
#include "core/JsonKeyOrder.h"
#include "core/LimaTime.h"
#include "models/CreatedAt.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QVariantMap>
#include <algorithm>

AuditEntry AuditEntry::fromJson(const QJsonObject &o)
{
    json::Scope scope("AuditEntry");
    AuditEntry e;
    e.id = json::req<QString>(o, QStringLiteral("id"));
    e.entityType = json::req<QString>(o, QStringLiteral("entityType"));
    e.entityId = json::req<QString>(o, QStringLiteral("entityId"));
    e.action = json::req<QString>(o, QStringLiteral("action"));
    const QJsonObject changes = json::opt<QJsonObject>(o, QStringLiteral("changes"));
    // Each key holds an object with "old" and "new". A value that is not an object reads as empty,
    // so both sides become undefined and later show as "—".
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        const QJsonObject values = it.value().toObject();
        e.changes.append({it.key(), values.value(QStringLiteral("old")), values.value(QStringLiteral("new"))});
    }
    e.createdAt = createdAtOrNow(o);
    const QJsonObject user = json::opt<QJsonObject>(o, QStringLiteral("user"));
    // The author is set only for a present, non-empty user object. The space is always inserted,
    // so a name without a last name keeps a trailing space.
    if (!user.isEmpty())
        e.author = json::opt<QString>(user, QStringLiteral("name")) + QLatin1Char(' ')
            + json::opt<QString>(user, QStringLiteral("lastName"));
    return e;
}

QList<AuditEntry> AuditEntry::decodePage(const QJsonObject &page, QByteArrayView text)
{
    QList<AuditEntry> entries = json::decodeList<AuditEntry>(page.value(QStringLiteral("data")));
    // Each list holds one entry's change keys as they appear in the text.
    const QList<QStringList> orders = json::memberKeyOrder(text, u"data", u"changes");
    // The loop stops at the shorter list. Entries without a matching order list keep the key order
    // that fromJson gave them.
    for (qsizetype i = 0; i < entries.size() && i < orders.size(); ++i) {
        // A field listed twice takes its last place.
        QHash<QString, qsizetype> place;
        const QStringList &order = orders.at(i);
        for (qsizetype at = 0; at < order.size(); ++at)
            place.insert(order.at(at), at);
        // Fields missing from the order get -1 and sort first; stable_sort keeps ties in their
        // existing order. For example, order ["b","a"] gives b place 0 and a place 1, so changes
        // [a,b] become [b,a].
        std::stable_sort(entries[i].changes.begin(), entries[i].changes.end(),
                         [&place](const Change &a, const Change &b) {
                             return place.value(a.field, -1) < place.value(b.field, -1);
                         });
    }
    return entries;
}

const QList<std::pair<QString, QString>> &AuditEntry::kinds()
{
    static const QList<std::pair<QString, QString>> list{
        {QStringLiteral("MeterReading"), QStringLiteral("Lectura de medidor")},
        {QStringLiteral("Service"), QStringLiteral("Servicio")},
        {QStringLiteral("Fee"), QStringLiteral("Cuota")},
        {QStringLiteral("Payment"), QStringLiteral("Pago")},
        {QStringLiteral("PenaltyRule"), QStringLiteral("Regla de multa")},
    };
    return list;
}

QString AuditEntry::kindLabelOf(const QString &entityType)
{
    for (const auto &[code, label] : kinds()) {
        if (code == entityType)
            return label;
    }
    return entityType;
}

QString AuditEntry::actionLabelOf(const QString &action)
{
    if (action == QLatin1String("CREATE"))
        return QStringLiteral("Creación");
    if (action == QLatin1String("VOID"))
        return QStringLiteral("Anulación");
    if (action == QLatin1String("UPDATE"))
        return QStringLiteral("Edición");
    return action;
}

QColor AuditEntry::actionColorOf(const QString &action)
{
    if (action == QLatin1String("CREATE"))
        return QColor(0x15, 0x80, 0x3D);
    if (action == QLatin1String("VOID"))
        return QColor(0xB9, 0x1C, 0x1C);
    return QColor(0x1D, 0x4E, 0xD8);
}

QString AuditEntry::valueText(const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined())
        return QStringLiteral("—");
    if (value.isBool())
        return value.toBool() ? QStringLiteral("Sí") : QStringLiteral("No");
    if (value.isString())
        return value.toString();
    // Numbers, lists and objects as JSON writes them.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // The value is wrapped in a one-element array because QJsonDocument serialises only arrays and
    // objects. Cutting the first and last bytes from the compact "[42]" leaves "42"; a string
    // inside a list or object keeps its JSON quotes.
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

QString AuditEntry::metaText() const
{
    return author + QStringLiteral(" · ") + formatLimaDateTime(createdAt);
}

QVariantList AuditEntry::changeLines() const
{
    QVariantList out;
    for (const Change &c : changes)
        out.append(QVariantMap{{QStringLiteral("field"), c.field},
                               {QStringLiteral("oldText"), valueText(c.oldValue)},
                               {QStringLiteral("newText"), valueText(c.newValue)}});
    return out;
}
