#pragma once
#include "variants.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

// A tenant company as the platform console lists it (GET /superadmin/companies).
class Company
{
    Q_GADGET
    QML_VALUE_TYPE(company)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString subdomain MEMBER subdomain CONSTANT)
    Q_PROPERTY(QString plan MEMBER plan CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(QString blockNoteText READ blockNoteText CONSTANT)
    Q_PROPERTY(int buildingCount MEMBER buildingCount CONSTANT)
    Q_PROPERTY(int userCount MEMBER userCount CONSTANT)
    Q_PROPERTY(QString address READ address CONSTANT)
    Q_PROPERTY(QString planLabel READ planLabel CONSTANT)
    Q_PROPERTY(int planVariant READ planVariant CONSTANT)
    Q_PROPERTY(QString statusLabel READ statusLabel CONSTANT)
    Q_PROPERTY(int statusVariant READ statusVariant CONSTANT)
public:
    QString id;
    QString name;
    QString subdomain;
    QString plan = QStringLiteral("BASIC");
    QString status = QStringLiteral("ACTIVE");
    // Feature key → switched on (true only for the JSON boolean true).
    QVariantMap features;
    std::optional<QString> blockNote;
    int buildingCount = 0;
    int userCount = 0;

    static Company fromJson(const QJsonObject &o);

    // "BASIC", "INTERMEDIATE", "FULL".
    static QStringList plans();
    // "Básico", ...; another code is shown as itself.
    static QString planLabelOf(const QString &plan);
    // Warning for "FULL", neutral for the others.
    static int planVariantOf(const QString &plan);

    // "ACTIVE", "BLOCKED_PAYMENT", "MAINTENANCE", "SUSPENDED".
    static QStringList statuses();
    static QString statusLabelOf(const QString &status);
    static QString statusDescriptionOf(const QString &status);
    static int statusVariantOf(const QString &status);

    // The fourteen module keys, in display order, and their labels.
    static QStringList featureKeys();
    static QString featureLabelOf(const QString &key);
    // Each value true only when it is the JSON boolean true.
    static QVariantMap featuresFrom(const QJsonObject &o);

    QString blockNoteText() const { return blockNote.value_or(QString()); }
    // "torres-del-sol.kavelo.pe": the subdomain under the platform's domain.
    QString address() const;
    QString planLabel() const { return planLabelOf(plan); }
    int planVariant() const { return planVariantOf(plan); }
    QString statusLabel() const { return statusLabelOf(status); }
    int statusVariant() const { return statusVariantOf(status); }

    bool operator==(const Company &) const = default;
};
