#pragma once
#include "models/community/Claim.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// The provider's home, "Mis reclamos": the claims assigned to him, each
// opening ProviderClaimSheet. After every successful load the figures go to
// the home-screen widget.
class ProviderReclamosScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList claims READ claimsVariant NOTIFY claimsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY claimsChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar tus reclamos asignados");

    explicit ProviderReclamosScreen(QObject *parent = nullptr);

    const QList<Claim> &claims() const { return m_claims; }
    QVariantList claimsVariant() const;
    bool empty() const { return m_claims.isEmpty(); }

    // Claims in status `status`.
    qint64 countOf(const QString &status) const;

    Q_INVOKABLE void load();
    // A card: the provider sheet; the list reloads when it closes with success.
    Q_INVOKABLE void open(const QString &claimId);
    // The top bar's log-out icon.
    Q_INVOKABLE void logout();

Q_SIGNALS:
    void claimsChanged();

private:
    QCoro::Task<> loadTask();
    void publishToWidget() const;

    QList<Claim> m_claims;
};
