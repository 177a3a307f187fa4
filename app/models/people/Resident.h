#pragma once
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One resident of a building (GET /buildings/{id}/residents "data"): the
// account linked to a unit as owner, tenant or family member.
class Resident
{
    Q_GADGET
    QML_VALUE_TYPE(resident)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    Q_PROPERTY(QString typeLabel READ typeLabel CONSTANT)
    Q_PROPERTY(QString email MEMBER email CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString unitText READ unitText CONSTANT)
    Q_PROPERTY(QString unitLabel READ unitLabel CONSTANT)
public:
    QString id;
    QString type = QStringLiteral("OWNER");
    std::optional<QString> unitNumber; // none without a unit or its number
    QString name;                      // the account's; "" when absent
    QString lastName;
    QString email;
    QString phone;

    static Resident fromJson(const QJsonObject &o);

    // The resident types in their fixed order (chips and segments).
    static QStringList types();
    // "Propietario", "Inquilino", "Familiar"; another value as it is.
    static QString labelOf(const QString &type);

    QString typeLabel() const { return labelOf(type); }
    // Name and last name joined, trimmed.
    QString displayName() const;
    // The card's title: the display name, or the e-mail when it is empty.
    QString title() const;
    // The unit number, "—" without one.
    QString unitText() const;
    // "Unidad " + unitText().
    QString unitLabel() const { return QStringLiteral("Unidad ") + unitText(); }

    bool operator==(const Resident &) const = default;
};
