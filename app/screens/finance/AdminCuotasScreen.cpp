/*
 * Drives the fee list of one building: load fetches its fees into a paged list model that the view
 * reads. Each card or header action opens a sheet or page keyed by the building id. Actions that
 * take a fee id first look the fee up among the loaded items, so an id missing from the current
 * list opens nothing. The create and register-payment sheets trigger a reload when they finish
 * with success; the payment-history sheet instead receives this screen as its change target.
 */
#include "screens/finance/AdminCuotasScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"

#include <QDebug>

AdminCuotasScreen::AdminCuotasScreen(QObject *parent)
    : ScreenBase(parent)
{
}

// Linear scan of the loaded fees; the returned pointer points into the model's items and is only
// good until the next reload replaces them.
const Fee *AdminCuotasScreen::feeById(const QString &id) const
{
    for (const Fee &f : m_fees.items()) {
        if (f.id == id)
            return &f;
    }
    return nullptr;
}

void AdminCuotasScreen::load()
{
    loadTask();
}

QCoro::Task<> AdminCuotasScreen::loadTask()
{
    return loadList<Fee>(
        QStringLiteral("/buildings/%1/fees").arg(m_buildingId), {},
        [this](QList<Fee> fees) {
            // The whole answer goes in through one reset, then feesChanged lets empty be read
            // again.
            m_fees.reset({std::move(fees)});
            Q_EMIT feesChanged();
        },
        LoadError);
}

void AdminCuotasScreen::create()
{
    SheetRequest *sheet = context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("CreateFeeSheetView")),
                                                          {{QStringLiteral("buildingId"), m_buildingId}});
    connect(sheet, &SheetRequest::finished, this, [this](bool success) {
        if (success)
            load();
    });
}

void AdminCuotasScreen::registerPayment(const QString &feeId)
{
    const Fee *fee = feeById(feeId);
    if (!fee)
        return;
    // QVariant::fromValue copies the fee, so the sheet holds its own copy even if a reload
    // replaces the list while it is open.
    SheetRequest *sheet = context().navigator().openSheet(
        Navigator::viewUrl(QStringLiteral("RegisterPaymentSheetView")),
        {{QStringLiteral("buildingId"), m_buildingId}, {QStringLiteral("fee"), QVariant::fromValue(*fee)}});
    connect(sheet, &SheetRequest::finished, this, [this](bool success) {
        if (success)
            load();
    });
}

void AdminCuotasScreen::showPayments(const QString &feeId)
{
    const Fee *fee = feeById(feeId);
    if (!fee)
        return;
    // The sheet calls load() on this screen after each void.
    context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("PaymentHistorySheetView")),
                                    {{QStringLiteral("buildingId"), m_buildingId},
                                     {QStringLiteral("fee"), QVariant::fromValue(*fee)},
                                     {QStringLiteral("changeTarget"), QVariant::fromValue<QObject *>(this)}});
}

void AdminCuotasScreen::openPaymentMethods()
{
    context().navigator().pushView(QStringLiteral("AdminMetodosPagoScreenView"),
                                   {{QStringLiteral("buildingId"), m_buildingId}});
}
