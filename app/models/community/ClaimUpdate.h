#pragma once
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One entry of a claim's follow-up history: the status it set and its message.
class ClaimUpdate
{
    Q_GADGET
    QML_VALUE_TYPE(claimUpdate)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(QString statusLabel READ statusLabel CONSTANT)
    Q_PROPERTY(int statusVariant READ statusVariant CONSTANT)
public:
    QString message;
    QString status;
    QDateTime createdAt;

    static ClaimUpdate fromJson(const QJsonObject &o);

    QString statusLabel() const;
    int statusVariant() const;

    bool operator==(const ClaimUpdate &) const = default;
};
