#pragma once
#include "models/community/Claim.h"
#include "models/community/ProviderOption.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariant>
#include <QVariantList>

// The administrator's detail of one claim: its badges, text and the
// provider's evidence; the provider drop-down (choosing sends the assignment
// at once) and the status chips (tapping sends the status with the optional
// reply at once). Closes with success after either change, so that the list
// reloads from page 1; a failure keeps it open.
class ClaimDetailSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY claimChanged)
    Q_PROPERTY(QVariant claim READ claimVariant WRITE setClaim NOTIFY claimChanged)
    Q_PROPERTY(QVariantList providers READ providersVariant WRITE setProviders NOTIFY claimChanged)
    Q_PROPERTY(QStringList providerNames READ providerNames NOTIFY claimChanged)
    // The assignee's place among the options; -1 when none (or not listed).
    Q_PROPERTY(int providerIndex READ providerIndex NOTIFY claimChanged)
    Q_PROPERTY(bool hasProviders READ hasProviders NOTIFY claimChanged)
    // "Sin asignar", or "No hay proveedores registrados" without options.
    Q_PROPERTY(QString providerHint READ providerHint NOTIFY claimChanged)
    Q_PROPERTY(QString reply MEMBER m_reply NOTIFY replyChanged)
    Q_PROPERTY(QVariantList statusChips READ statusChips NOTIFY claimChanged)
    Q_PROPERTY(bool assigning READ assigning NOTIFY busyChanged)
    Q_PROPERTY(bool changingStatus READ changingStatus NOTIFY busyChanged)

public:
    static inline const QString AssignError = QStringLiteral("No se pudo asignar el reclamo");
    static inline const QString StatusError = QStringLiteral("No se pudo actualizar el reclamo");

    explicit ClaimDetailSheet(QObject *parent = nullptr);

    QVariant claimVariant() const { return QVariant::fromValue(m_claim); }
    void setClaim(const QVariant &claim);
    QVariantList providersVariant() const;
    void setProviders(const QVariantList &providers);
    QStringList providerNames() const;
    int providerIndex() const;
    bool hasProviders() const { return !m_providers.isEmpty(); }
    QString providerHint() const;
    QVariantList statusChips() const;
    bool assigning() const { return m_assigning; }
    bool changingStatus() const { return m_changingStatus; }

    // The reply sent with a status: the trimmed text, or "Estado actualizado".
    static QString replyMessage(const QString &reply);

    // The drop-down's choice: assigns the claim to that provider.
    Q_INVOKABLE void assign(int providerIndex);
    // A status chip (also the current status).
    Q_INVOKABLE void changeStatus(const QString &status);

Q_SIGNALS:
    void claimChanged();
    void replyChanged();
    void busyChanged();

private:
    QCoro::Task<> assignTask(QString providerId);
    QCoro::Task<> statusTask(QString status);
    QString claimPath() const;

    QString m_buildingId;
    Claim m_claim;
    QList<ProviderOption> m_providers;
    QString m_reply;
    bool m_assigning = false;
    bool m_changingStatus = false;
};
