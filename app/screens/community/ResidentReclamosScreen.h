#pragma once
#include "models/community/ResidentClaim.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// The resident's "Reclamos": his claims, their read-only detail with the
// follow-up history, and the floating "+" that opens CreateClaimSheet.
class ResidentReclamosScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList claims READ claimsVariant NOTIFY claimsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY claimsChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar tus reclamos");

    explicit ResidentReclamosScreen(QObject *parent = nullptr);

    const QList<ResidentClaim> &claims() const { return m_claims; }
    QVariantList claimsVariant() const;
    bool empty() const { return m_claims.isEmpty(); }

    Q_INVOKABLE void load();
    // The floating "+": the creation sheet; the list reloads on success.
    Q_INVOKABLE void create();
    // A card: the claim's detail (the index in the list).
    Q_INVOKABLE void open(int index);

Q_SIGNALS:
    void claimsChanged();

private:
    QCoro::Task<> loadTask();

    QList<ResidentClaim> m_claims;
};
