#pragma once
#include "models/finance/Fee.h"
#include "models/finance/MeterReadingItem.h"
#include "models/finance/PaymentMethod.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>
#include <QVariantList>

// The resident's "Cuotas" tab: what he owes, each of his fees, the ways to
// pay of his building, his meter readings, and for an unpaid fee the upload
// of the photo of his payment receipt.
class ResidentCuotasScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList fees READ feesVariant NOTIFY feesChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY feesChanged)
    Q_PROPERTY(QVariantList methods READ methodsVariant NOTIFY methodsChanged)
    Q_PROPERTY(bool hasMethods READ hasMethods NOTIFY methodsChanged)
    Q_PROPERTY(QVariantList readings READ readingsVariant NOTIFY readingsChanged)
    Q_PROPERTY(bool hasReadings READ hasReadings NOTIFY readingsChanged)
    Q_PROPERTY(bool methodsExpanded READ methodsExpanded WRITE setMethodsExpanded NOTIFY sectionsChanged)
    Q_PROPERTY(bool readingsExpanded READ readingsExpanded WRITE setReadingsExpanded NOTIFY sectionsChanged)
    Q_PROPERTY(bool showDebt READ showDebt NOTIFY feesChanged)
    Q_PROPERTY(bool hasDebt READ hasDebt NOTIFY feesChanged)
    Q_PROPERTY(QString debtText READ debtText NOTIFY feesChanged)
    // The fees whose receipt is being uploaded (each fee's button on its own).
    Q_PROPERTY(QStringList uploadingFeeIds READ uploadingFeeIds NOTIFY uploadingChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar tus cuotas");
    static inline const QString UploadError = QStringLiteral("No se pudo subir el comprobante");

    explicit ResidentCuotasScreen(QObject *parent = nullptr);

    const QList<Fee> &fees() const { return m_fees; }
    QVariantList feesVariant() const;
    bool empty() const { return m_fees.isEmpty(); }
    const QList<PaymentMethod> &methods() const { return m_methods; }
    QVariantList methodsVariant() const;
    bool hasMethods() const { return !m_methods.isEmpty(); }
    const QList<MeterReadingItem> &readings() const { return m_readings; }
    QVariantList readingsVariant() const;
    bool hasReadings() const { return !m_readings.isEmpty(); }
    bool methodsExpanded() const { return m_methodsExpanded; }
    void setMethodsExpanded(bool expanded);
    bool readingsExpanded() const { return m_readingsExpanded; }
    void setReadingsExpanded(bool expanded);

    // amount + surcharge of every fee not paid (payments of partial fees are
    // not taken off).
    double debtTotal() const;
    // The debt card shows unless the last load failed.
    bool showDebt() const { return !hasError(); }
    bool hasDebt() const { return debtTotal() > 0; }
    QString debtText() const;
    QStringList uploadingFeeIds() const { return m_uploadingFeeIds; }

    // On opening: fees, payment methods and readings, each on its own.
    Q_INVOKABLE void open();
    // Pull-to-refresh and retry: the fees only.
    Q_INVOKABLE void load();
    // "Subir comprobante de pago" of one fee.
    Q_INVOKABLE void uploadReceipt(const QString &feeId);

Q_SIGNALS:
    void feesChanged();
    void methodsChanged();
    void readingsChanged();
    void sectionsChanged();
    void uploadingChanged();

private:
    QCoro::Task<> loadTask();
    QCoro::Task<> loadMethodsTask();
    QCoro::Task<> loadReadingsTask();
    QCoro::Task<> uploadTask(QString feeId);

    QList<Fee> m_fees;
    QList<PaymentMethod> m_methods;
    QList<MeterReadingItem> m_readings;
    bool m_methodsExpanded = false;
    bool m_readingsExpanded = false;
    QStringList m_uploadingFeeIds;
};
