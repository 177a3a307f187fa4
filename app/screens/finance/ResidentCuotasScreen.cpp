/*
 * Resident fee screen. open() starts three independent loads (fees, payment methods and meter
 * readings), and each stores its list and emits its own signal for the bindings. Only the fee load
 * goes through the screen's error state; the other two just log their failures. Receipt uploads
 * run per fee and are tracked in m_uploadingFeeIds, so each fee's button shows progress and
 * refuses a repeat tap until the fees have reloaded.
 */
#include "screens/finance/ResidentCuotasScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/Money.h"
#include "core/VariantList.h"
#include "services/ImageUpload.h"
#include "session/ApiClient.h"

#include <QDebug>

ResidentCuotasScreen::ResidentCuotasScreen(QObject *parent)
    : ScreenBase(parent)
{
    // The loading state shows from the start.
    setLoading(true);
    // showDebt reads hasError() but notifies on feesChanged, so an error change must also raise
    // feesChanged for the debt card to update.
    connect(this, &ScreenBase::errorChanged, this, &ResidentCuotasScreen::feesChanged);
}

QVariantList ResidentCuotasScreen::feesVariant() const
{
    return toVariantList(m_fees);
}

QVariantList ResidentCuotasScreen::methodsVariant() const
{
    return toVariantList(m_methods);
}

QVariantList ResidentCuotasScreen::readingsVariant() const
{
    return toVariantList(m_readings);
}

void ResidentCuotasScreen::setMethodsExpanded(bool expanded)
{
    if (expanded == m_methodsExpanded)
        return;
    m_methodsExpanded = expanded;
    Q_EMIT sectionsChanged();
}

void ResidentCuotasScreen::setReadingsExpanded(bool expanded)
{
    if (expanded == m_readingsExpanded)
        return;
    m_readingsExpanded = expanded;
    Q_EMIT sectionsChanged();
}

double ResidentCuotasScreen::debtTotal() const
{
    double total = 0.0;
    // Two unpaid fees with totals of 120 and 80, plus a paid fee, sum to 200.
    for (const Fee &f : m_fees) {
        if (!f.isPaid())
            total += f.total();
    }
    return total;
}

QString ResidentCuotasScreen::debtText() const
{
    return formatMoney(debtTotal());
}

void ResidentCuotasScreen::open()
{
    load();
    loadMethodsTask();
    loadReadingsTask();
}

void ResidentCuotasScreen::load()
{
    loadTask();
}

QCoro::Task<> ResidentCuotasScreen::loadTask()
{
    return loadList<Fee>(
        QStringLiteral("/me/fees"), {},
        [this](QList<Fee> fees) {
            m_fees = std::move(fees);
            Q_EMIT feesChanged();
        },
        LoadError);
}

QCoro::Task<> ResidentCuotasScreen::loadMethodsTask()
{
    auto alive = guard();
    try {
        // The guard token tells whether the screen still exists after the await. A failure is only
        // logged, so the methods list stays as it was and the error state is untouched.
        const QJsonValue json = co_await api().get(QStringLiteral("/me/payment-methods"), {}, this);
        if (!alive)
            co_return;
        m_methods = json::decodeList<PaymentMethod>(json);
        Q_EMIT methodsChanged();
    } catch (const std::exception &e) {
        if (alive)
            qDebug().noquote() << QStringLiteral("ResidentCuotasScreen.payment-methods failed: ") + errorText(e);
    }
}

QCoro::Task<> ResidentCuotasScreen::loadReadingsTask()
{
    auto alive = guard();
    try {
        const QJsonValue json = co_await api().get(QStringLiteral("/me/meter-readings"), {}, this);
        if (!alive)
            co_return;
        m_readings = json::decodeList<MeterReadingItem>(json);
        Q_EMIT readingsChanged();
    } catch (const std::exception &e) {
        if (alive)
            qDebug().noquote() << QStringLiteral("ResidentCuotasScreen.meter-readings failed: ") + errorText(e);
    }
}

void ResidentCuotasScreen::uploadReceipt(const QString &feeId)
{
    if (feeId.isEmpty() || m_uploadingFeeIds.contains(feeId))
        return;
    uploadTask(feeId);
}

QCoro::Task<> ResidentCuotasScreen::uploadTask(QString feeId)
{
    auto alive = guard();
    // Marking the fee before the first await lets uploadReceipt() refuse a second tap on the same
    // fee while this upload runs.
    m_uploadingFeeIds.append(feeId);
    Q_EMIT uploadingChanged();
    try {
        const std::optional<QString> url = co_await pickAndUploadImage(
            api(), *context().platform().imagePicker, uploadfolders::receipts, ImageSource::Gallery, this);
        if (!alive)
            co_return;
        // An empty result, where no image was picked, skips the patch and the reload and goes
        // straight to clearing the mark.
        if (url) {
            QJsonObject body;
            body.insert(QStringLiteral("receiptUrl"), *url);
            co_await api().patch(QStringLiteral("/me/fees/%1/receipt").arg(feeId), body, this);
            if (!alive)
                co_return;
            // The fees are reloaded before the mark is cleared, so the button stays busy until the
            // updated fee list is in place.
            co_await loadTask();
            if (!alive)
                co_return;
        }
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("ResidentCuotasScreen.uploadReceipt failed: ") + errorText(e);
        Q_EMIT message(UploadError);
    }
    // Reached after success, after a cancelled pick or after a caught failure; only a destroyed
    // screen returns earlier.
    m_uploadingFeeIds.removeAll(feeId);
    Q_EMIT uploadingChanged();
}
