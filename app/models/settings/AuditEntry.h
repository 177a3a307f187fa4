#pragma once
#include <QByteArrayView>
#include <QColor>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One change to a sensitive record of a building (GET
// /buildings/{id}/audit-log, "data"): what changed, how, by whom and when,
// with each field's old and new value.
class AuditEntry
{
    Q_GADGET
    QML_VALUE_TYPE(auditEntry)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString actionLabel READ actionLabel CONSTANT)
    Q_PROPERTY(QColor actionColor READ actionColor CONSTANT)
    Q_PROPERTY(QString kindLabel READ kindLabel CONSTANT)
    Q_PROPERTY(QString metaText READ metaText CONSTANT)
    // Maps {field, oldText, newText}, in the order received.
    Q_PROPERTY(QVariantList changeLines READ changeLines CONSTANT)
public:
    struct Change {
        QString field;
        QJsonValue oldValue;
        QJsonValue newValue;
        bool operator==(const Change &) const = default;
    };

    QString id;
    QString entityType;
    QString entityId;
    QString action;
    QList<Change> changes;
    // The moment of decoding when absent or unreadable.
    QDateTime createdAt;
    // name + " " + lastName; "" without a user.
    QString author;

    // The changes come in key order (QJsonObject sorts them); decodePage
    // puts them back in the answer's order.
    static AuditEntry fromJson(const QJsonObject &o);
    // The entries of an audit-log page ("data"), each with its changes in the
    // order the answer's text lists them.
    static QList<AuditEntry> decodePage(const QJsonObject &page, QByteArrayView text);

    // The record kinds offered as filters, in order: {code, label}.
    static const QList<std::pair<QString, QString>> &kinds();
    // A kind's label; another kind shows its raw name.
    static QString kindLabelOf(const QString &entityType);
    // "Creación", "Edición", "Anulación", or the raw action.
    static QString actionLabelOf(const QString &action);
    // Green for a creation, red for a void, blue otherwise.
    static QColor actionColorOf(const QString &action);
    // "—" for null, "Sí"/"No" for booleans, otherwise the value as text.
    static QString valueText(const QJsonValue &value);

    QString actionLabel() const { return actionLabelOf(action); }
    QColor actionColor() const { return actionColorOf(action); }
    QString kindLabel() const { return kindLabelOf(entityType); }
    // author + " · " + dd/MM/yyyy HH:mm in Lima time.
    QString metaText() const;
    QVariantList changeLines() const;

    bool operator==(const AuditEntry &) const = default;
};
