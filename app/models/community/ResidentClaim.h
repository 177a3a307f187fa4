/*
 * Declares the resident's claim as a QML value type. fromJson fills the raw fields, and the label,
 * variant and updates properties are computed on each read from type, status and the update list.
 * createdAt is stored but is exposed to no property.
 */
#pragma once
#include "models/community/ClaimUpdate.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One of the resident's own claims, with its follow-up history.
class ResidentClaim
{
    Q_GADGET
    QML_VALUE_TYPE(residentClaim)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString typeLabel READ typeLabel CONSTANT)
    Q_PROPERTY(QString statusLabel READ statusLabel CONSTANT)
    Q_PROPERTY(int statusVariant READ statusVariant CONSTANT)
    Q_PROPERTY(QVariantList updates READ updatesVariant CONSTANT)
    Q_PROPERTY(bool hasUpdates READ hasUpdates CONSTANT)
public:
    QString title;
    QString description;
    // A raw claim code such as "OTHER". QML sees only its label.
    QString type;
    QString status;
    QDateTime createdAt;
    QList<ClaimUpdate> updates;

    static ResidentClaim fromJson(const QJsonObject &o);

    QString typeLabel() const;
    QString statusLabel() const;
    int statusVariant() const;
    QVariantList updatesVariant() const;
    bool hasUpdates() const { return !updates.isEmpty(); }

    bool operator==(const ResidentClaim &) const = default;
};
