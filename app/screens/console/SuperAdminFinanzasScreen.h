#pragma once
#include "models/console/BillingStats.h"
#include "models/console/Sub.h"
#include "screens/ScreenBase.h"
#include "screens/console/ConsoleFigure.h"

#include <QCoroTask>
#include <QVariantList>

// The platform's billing: the revenue and subscription figures, the count
// per plan and every subscription. Both requests go out together and both
// must succeed.
class SuperAdminFinanzasScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    // The four ConsoleFigure cards.
    Q_PROPERTY(QVariantList figures READ figuresVariant NOTIFY dataChanged)
    // Maps {plan, label, count, fill, ink} for "BASIC", "INTERMEDIATE", "FULL".
    Q_PROPERTY(QVariantList planColumns READ planColumns NOTIFY dataChanged)
    Q_PROPERTY(QVariantList subscriptions READ subscriptionsVariant NOTIFY dataChanged)
    // "Suscripciones (" + count + ")".
    Q_PROPERTY(QString subscriptionsHeading READ subscriptionsHeading NOTIFY dataChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar los datos financieros");

    explicit SuperAdminFinanzasScreen(QObject *parent = nullptr);

    const BillingStats &stats() const { return m_stats; }
    const QList<Sub> &subscriptions() const { return m_subs; }
    QList<ConsoleFigure> figures() const;
    QVariantList figuresVariant() const;
    QVariantList planColumns() const;
    QVariantList subscriptionsVariant() const;
    QString subscriptionsHeading() const;

    // On open, pull to refresh and the retry.
    Q_INVOKABLE void load();

Q_SIGNALS:
    void dataChanged();

private:
    QCoro::Task<> loadTask();

    BillingStats m_stats;
    QList<Sub> m_subs;
};
