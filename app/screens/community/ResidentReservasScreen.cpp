#include "screens/community/ResidentReservasScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"

#include <QDebug>

ResidentReservasScreen::ResidentReservasScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList ResidentReservasScreen::bookingsVariant() const
{
    return toVariantList(m_bookings);
}

void ResidentReservasScreen::load()
{
    loadTask();
}

QCoro::Task<> ResidentReservasScreen::loadTask()
{
    const int serial = ++m_loadSerial;
    auto alive = beginLoad();
    // Both requests run side by side; each is awaited to its end so that
    // neither outlives this load.
    auto bookingsTask = api().get(QStringLiteral("/me/bookings"), {}, this);
    auto areasTask = api().get(QStringLiteral("/me/areas"), {}, this);
    QJsonValue bookingsJson, areasJson;
    QString failure;
    try {
        bookingsJson = co_await std::move(bookingsTask);
    } catch (const std::exception &e) {
        failure = errorText(e);
    }
    if (!alive)
        co_return;
    try {
        areasJson = co_await std::move(areasTask);
    } catch (const std::exception &e) {
        failure = errorText(e);
    }
    if (!alive || serial != m_loadSerial)
        co_return;
    if (failure.isEmpty()) {
        try {
            QList<ResidentBooking> bookings = json::decodeList<ResidentBooking>(json::array(bookingsJson, "bookings"));
            QList<CommonArea> areas = json::decodeList<CommonArea>(json::array(areasJson, "areas"));
            m_bookings = std::move(bookings);
            m_areas = std::move(areas);
            Q_EMIT listsChanged();
        } catch (const std::exception &e) {
            failure = errorText(e);
        }
    }
    if (!failure.isEmpty()) {
        qDebug().noquote() << QStringLiteral("ResidentReservasScreen.load failed: ") + failure;
        setError(LoadError);
    }
    endLoad();
}

void ResidentReservasScreen::create()
{
    if (m_areas.isEmpty()) {
        Q_EMIT message(NoAreas);
        return;
    }
    SheetRequest *sheet = context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("CreateBookingSheetView")),
                                                          {{QStringLiteral("areas"), toVariantList(m_areas)}});
    connect(sheet, &SheetRequest::finished, this, [this](bool success) {
        if (success)
            load();
    });
}
