#pragma once
#include "models/finance/Commitment.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

class AdminMorosidadScreen;

// "Compromisos de pago": the residents' instalment plans, approved, rejected
// (with a fixed reason) or cancelled without confirmation, and their
// instalments recorded as paid. Each action marks what it acts on as busy,
// reloads the sheet's list and then refreshes the screen.
class CommitmentsSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QVariantList items READ commitmentsVariant WRITE setItems NOTIFY commitmentsChanged)
    Q_PROPERTY(QObject *owner READ owner WRITE setOwner NOTIFY buildingIdChanged)
    Q_PROPERTY(bool hasCommitments READ hasCommitments NOTIFY commitmentsChanged)
    // Ids of the commitments and instalments whose request runs.
    Q_PROPERTY(QStringList busyIds READ busyIds NOTIFY busyChanged)

public:
    static inline const QString RejectionReason = QStringLiteral("Rechazado desde la app móvil");
    static inline const QString CancelError = QStringLiteral("No se pudo cancelar el compromiso");
    static inline const QString ReviewError = QStringLiteral("No se pudo revisar el compromiso");
    static inline const QString AlreadyPaidError = QStringLiteral("Esta cuota ya fue pagada");
    static inline const QString PayError = QStringLiteral("No se pudo registrar el pago");

    explicit CommitmentsSheet(QObject *parent = nullptr);

    const QList<Commitment> &commitments() const { return m_commitments; }
    QVariantList commitmentsVariant() const;
    void setItems(const QVariantList &items);
    QObject *owner() const;
    void setOwner(QObject *owner);
    bool hasCommitments() const { return !m_commitments.isEmpty(); }
    QStringList busyIds() const { return m_busy; }

    // The message of a failed "Pagar": the backend's text saying the
    // instalment is covered ("cubierta") or paid ("pagada") means it was
    // already paid.
    static QString payFailureMessage(const QString &errorText);

    Q_INVOKABLE void approve(const QString &commitmentId);
    Q_INVOKABLE void reject(const QString &commitmentId);
    Q_INVOKABLE void cancel(const QString &commitmentId);
    // "Pagar" on an instalment: paid today by YAPE.
    Q_INVOKABLE void pay(const QString &installmentId);

Q_SIGNALS:
    void buildingIdChanged();
    void commitmentsChanged();
    void busyChanged();

private:
    enum class Action { Review, Cancel, Pay };
    QCoro::Task<> actTask(Action action, QString busyId, QString path, QJsonObject body);
    QCoro::Task<> reloadTask();
    AdminMorosidadScreen *screen() const;
    QString path(const QString &tail) const;

    QString m_buildingId;
    QPointer<QObject> m_owner;
    QList<Commitment> m_commitments;
    QStringList m_busy;
};
