/*
 * Declares CompanyOption, a QML value type for one company choice, with read-only properties over
 * its fields.
 */
#pragma once
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One company of a user who belongs to several (login's "companies").
class CompanyOption
{
    Q_GADGET
    QML_VALUE_TYPE(companyOption)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString subdomain MEMBER subdomain CONSTANT)
    Q_PROPERTY(QString logoUrl READ logoUrlText CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(bool isActive READ isActive CONSTANT)
public:
    QString id;
    QString name;
    QString subdomain;
    // QML sees this through logoUrlText, which turns nullopt into an empty string.
    std::optional<QString> logoUrl;
    QString status = QStringLiteral("ACTIVE");

    static CompanyOption fromJson(const QJsonObject &o);
    // Only the exact text "ACTIVE" counts; any other status, such as "SUSPENDED", makes isActive
    // false.
    bool isActive() const { return status == QLatin1String("ACTIVE"); }
    QString logoUrlText() const { return logoUrl.value_or(QString()); }

    bool operator==(const CompanyOption &) const = default;
};
