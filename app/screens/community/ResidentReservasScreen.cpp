/*
 * Loads the resident's bookings and the building's common areas together and lets the resident
 * start a new booking in one of those areas. load runs both GETs through getAll inside loadLatest,
 * and the callback replaces both lists before emitting listsChanged. create shows a message when
 * no areas are held; otherwise it opens the booking sheet with the areas and reloads on success.
 */
#include "screens/community/ResidentReservasScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"
#include "session/ParallelGet.h"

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
    // Both requests run side by side; both must succeed.
    const QList<GetRequest> requests{{QStringLiteral("/me/bookings"), {}}, {QStringLiteral("/me/areas"), {}}};
    return loadLatest([this, requests] { return getAll(api(), requests, this); },
                      [this](QList<QJsonValue> answers) {
                          // Both lists are decoded into locals first, so a decoding failure in
                          // either leaves both members unchanged rather than half updated.
                          QList<ResidentBooking> bookings
                              = json::decodeList<ResidentBooking>(json::array(answers.at(0), "bookings"));
                          QList<CommonArea> areas = json::decodeList<CommonArea>(json::array(answers.at(1), "areas"));
                          m_bookings = std::move(bookings);
                          m_areas = std::move(areas);
                          Q_EMIT listsChanged();
                      },
                      LoadError);
}

void ResidentReservasScreen::create()
{
    // Before the first load, or when the building has no areas, the sheet never opens.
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
