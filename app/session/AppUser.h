/*
 * AppUser is a QML value type named appUser whose read-only properties map onto its plain public
 * fields.
 */
#pragma once
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The signed-in user. Also stored as JSON in the secure store.
class AppUser
{
    Q_GADGET
    QML_VALUE_TYPE(appUser)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString email MEMBER email CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString lastName MEMBER lastName CONSTANT)
    Q_PROPERTY(QString role MEMBER role CONSTANT)
    Q_PROPERTY(QString companyId READ companyIdText CONSTANT)
    Q_PROPERTY(bool mustChangePassword MEMBER mustChangePassword CONSTANT)
    Q_PROPERTY(QString fullName READ fullName CONSTANT)
public:
    QString id;
    QString email;
    QString name;
    QString lastName;
    QString role;
    // QML sees this through companyIdText, which turns nullopt into an empty string.
    std::optional<QString> companyId;
    bool mustChangePassword = false;

    static AppUser fromJson(const QJsonObject &o);
    QJsonObject toJson() const;

    // One space is always inserted, so an empty lastName leaves a trailing space.
    QString fullName() const { return name + QLatin1Char(' ') + lastName; }
    // A copy with mustChangePassword cleared.
    AppUser markPasswordChanged() const;
    QString companyIdText() const { return companyId.value_or(QString()); }

    // Defaulted comparison over every field, companyId and mustChangePassword included.
    bool operator==(const AppUser &) const = default;
};
