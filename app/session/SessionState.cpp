/*
 * Maps each session stage to its log name and answers the checks QML makes on a session value:
 * feature switches, access keys and the company list as variants.
 */
#include "session/SessionState.h"

QString SessionStatus::name(Value status)
{
    switch (status) {
    case Loading: return QStringLiteral("loading");
    case NeedsServer: return QStringLiteral("needsServer");
    case NeedsTenant: return QStringLiteral("needsTenant");
    case NeedsLogin: return QStringLiteral("needsLogin");
    case NeedsCompanySelection: return QStringLiteral("needsCompanySelection");
    case NeedsBiometricAuth: return QStringLiteral("needsBiometricAuth");
    case Authenticated: return QStringLiteral("authenticated");
    case Blocked: return QStringLiteral("blocked");
    }
    // Reached only for an integer cast into the enum that matches no stage; it yields an empty
    // name.
    return {};
}

bool SessionState::hasFeature(const QString &key) const
{
    return !tenant || tenant->hasFeature(key);
}

bool SessionState::canAccess(const QString &key) const
{
    if (key.isEmpty() || !accessKeys)
        return true;
    return accessKeys->contains(key);
}

QVariantList SessionState::companyList() const
{
    QVariantList out;
    // Companies not yet loaded (nullopt) give the same empty list as a loaded empty one.
    if (companies) {
        for (const CompanyOption &c : *companies)
            out.append(QVariant::fromValue(c));
    }
    return out;
}
