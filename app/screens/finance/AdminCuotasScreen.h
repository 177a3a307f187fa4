#pragma once
#include "models/PagedListModel.h"
#include "models/finance/Fee.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>

// The fees of the selected building (the "fees" entry of the admin shell):
// each fee with its status, what was paid and the resident's receipt; from
// a card the register-payment and payment-history sheets, from the header
// the payment-methods page, and from the floating "+" the creation sheet.
class AdminCuotasScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    // A list model rather than a list value: a building's thousands of fees
    // reach the view without being copied into QML.
    Q_PROPERTY(PagedListBase *fees READ feeList CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY feesChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar las cuotas");

    explicit AdminCuotasScreen(QObject *parent = nullptr);

    const QList<Fee> &fees() const { return m_fees.items(); }
    PagedListBase *feeList() { return &m_fees; }
    bool empty() const { return m_fees.loadedCount() == 0; }

    // At open, on pull-to-refresh, on retry and after a sheet reports a
    // change. A failed reload keeps the previous list under the error.
    Q_INVOKABLE void load();
    // The floating "+": CreateFeeSheet; reloads when it closes with success.
    Q_INVOKABLE void create();
    // "Registrar pago" of a card; reloads when the sheet closes with success.
    Q_INVOKABLE void registerPayment(const QString &feeId);
    // "Ver pagos" of a card; each void in the sheet reloads the list.
    Q_INVOKABLE void showPayments(const QString &feeId);
    // The header's "Métodos de pago": the payment-methods page.
    Q_INVOKABLE void openPaymentMethods();

Q_SIGNALS:
    void buildingIdChanged();
    void feesChanged();

private:
    QCoro::Task<> loadTask();
    const Fee *feeById(const QString &id) const;

    QString m_buildingId;
    PagedListModel<Fee> m_fees;
};
