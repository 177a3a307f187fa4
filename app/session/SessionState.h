#pragma once
#include "session/AppUser.h"
#include "session/CompanyOption.h"
#include "session/SessionStatus.h"
#include "session/TenantInfo.h"

#include <QList>
#include <QSet>
#include <QVariantList>
#include <optional>

// The immutable session value published by SessionController. Every change
// builds a new value; the with*() helpers make the copies readable.
class SessionState
{
    Q_GADGET
    QML_VALUE_TYPE(sessionState)
    Q_PROPERTY(SessionStatus::Value status MEMBER status CONSTANT)
    Q_PROPERTY(QString statusName READ statusName CONSTANT)
    Q_PROPERTY(QString apiBaseUrl READ apiBaseUrlText CONSTANT)
    Q_PROPERTY(bool hasTenant READ hasTenant CONSTANT)
    Q_PROPERTY(TenantInfo tenant READ tenantValue CONSTANT)
    Q_PROPERTY(bool hasUser READ hasUser CONSTANT)
    Q_PROPERTY(AppUser user READ userValue CONSTANT)
    Q_PROPERTY(QString message READ messageText CONSTANT)
    Q_PROPERTY(QVariantList companies READ companyList CONSTANT)
public:
    SessionStatus::Value status = SessionStatus::Loading;
    std::optional<QString> apiBaseUrl;
    std::optional<TenantInfo> tenant;
    std::optional<AppUser> user;
    std::optional<QString> message;
    std::optional<QList<CompanyOption>> companies;
    std::optional<QList<CompanyOption>> availableCompanies;
    std::optional<QSet<QString>> accessKeys;

    // True without a tenant (global access); otherwise the tenant's switch.
    Q_INVOKABLE bool hasFeature(const QString &key) const;
    // True for an empty key or when the access keys are not loaded.
    Q_INVOKABLE bool canAccess(const QString &key) const;

    QString statusName() const { return SessionStatus::name(status); }
    QString apiBaseUrlText() const { return apiBaseUrl.value_or(QString()); }
    bool hasTenant() const { return tenant.has_value(); }
    TenantInfo tenantValue() const { return tenant.value_or(TenantInfo()); }
    bool hasUser() const { return user.has_value(); }
    AppUser userValue() const { return user.value_or(AppUser()); }
    QString messageText() const { return message.value_or(QString()); }
    QVariantList companyList() const;

    bool operator==(const SessionState &) const = default;
};
