#pragma once
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "variants.h"

// One staff account of the company (GET /users): reception, building and
// company administrators, external providers.
class AppUserRow
{
    Q_GADGET
    QML_VALUE_TYPE(appUserRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString email MEMBER email CONSTANT)
    Q_PROPERTY(QString role MEMBER role CONSTANT)
    Q_PROPERTY(bool isActive MEMBER isActive CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString roleLabel READ roleLabel CONSTANT)
    Q_PROPERTY(QString stateLabel READ stateLabel CONSTANT)
    Q_PROPERTY(int stateVariant READ stateVariant CONSTANT)
    Q_PROPERTY(QString toggleText READ toggleText CONSTANT)
public:
    QString id;
    QString name;
    QString lastName;
    QString email;
    QString role = QStringLiteral("RECEPTION");
    bool isActive = true;

    static AppUserRow fromJson(const QJsonObject &o);

    // The roles offered and shown here, in their fixed order.
    static QStringList roles();
    // "Recepción", "Admin de edificio", ...; another value as it is.
    static QString labelOf(const QString &role);

    QString displayName() const { return (name + QLatin1Char(' ') + lastName).trimmed(); }
    // The display name, or the e-mail when it is empty.
    QString title() const;
    QString roleLabel() const { return labelOf(role); }
    // "Activo" / "Inactivo" and its badge variant.
    QString stateLabel() const;
    int stateVariant() const; // a StatusVariant::Value
    // The card's switch: "Desactivar" for an active account, else "Activar".
    QString toggleText() const;

    bool operator==(const AppUserRow &) const = default;
};
