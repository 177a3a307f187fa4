#pragma once
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A service provider a claim can be assigned to: the user's id and
// "name lastName", trimmed.
class ProviderOption
{
    Q_GADGET
    QML_VALUE_TYPE(providerOption)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
public:
    QString id;
    QString name;

    static ProviderOption fromJson(const QJsonObject &o);
    // Whether a user object of GET /users is a provider ("role" "PROVIDER").
    static bool isProvider(const QJsonObject &user);

    bool operator==(const ProviderOption &) const = default;
};
