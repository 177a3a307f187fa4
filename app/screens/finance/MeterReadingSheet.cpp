/*
 * Backs the meter reading form: the date starts as today, takePhoto uploads a camera photo and
 * stores its URL, and save validates the reading and date before saveTask posts body() to the
 * service's readings path. Success ends with finished(true); failure sets an error, with its own
 * message when the server refuses a reading below the previous one.
 */
#include "screens/finance/MeterReadingSheet.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "screens/finance/FinanceInput.h"
#include "services/ImageUpload.h"
#include "session/ApiClient.h"
#include "session/ApiError.h"

#include <QDate>
#include <QDebug>

MeterReadingSheet::MeterReadingSheet(QObject *parent)
    : PhotoFormSheet(parent)
    , m_readingDate(financeinput::dateText(QDate::currentDate()))
{
}

QString MeterReadingSheet::title() const
{
    return QStringLiteral("Lectura — Unidad ") + m_unitNumber;
}

QString MeterReadingSheet::photoLabel() const
{
    return hasPhoto() ? QStringLiteral("Foto capturada ✓") : QStringLiteral("Tomar foto del medidor");
}

QJsonObject MeterReadingSheet::body() const
{
    QJsonObject body;
    body.insert(QStringLiteral("unitId"), m_unitId);
    // save has already checked that the reading parses, so the 0 fallback is not reached from
    // there.
    body.insert(QStringLiteral("currentReading"), financeinput::parseAmount(m_reading).value_or(0));
    body.insert(QStringLiteral("readingDate"), m_readingDate.trimmed());
    body.insert(QStringLiteral("month"), m_month);
    body.insert(QStringLiteral("year"), m_year);
    // photoUrl and meterReset are sent only when set; saving does not require a photo.
    if (hasPhoto())
        body.insert(QStringLiteral("photoUrl"), m_photoUrl);
    if (m_meterReset)
        body.insert(QStringLiteral("meterReset"), true);
    return body;
}

void MeterReadingSheet::takePhoto()
{
    if (loading())
        return;
    pickUploadStore(uploadfolders::meterReadings, ImageSource::Camera,
                    [this](QString url) {
                        m_photoUrl = url;
                        Q_EMIT formChanged();
                    },
                    UploadError);
}

void MeterReadingSheet::save()
{
    if (loading())
        return;
    if (!financeinput::parseAmount(m_reading) || m_readingDate.trimmed().isEmpty()) {
        setError(MissingFieldsError);
        return;
    }
    saveTask(body());
}

QCoro::Task<> MeterReadingSheet::saveTask(QJsonObject body)
{
    auto alive = beginLoad();
    const QString path = QStringLiteral("/buildings/%1/services/%2/readings").arg(m_buildingId, m_serviceId);
    try {
        co_await api().post(path, body, this);
        if (!alive)
            co_return;
        endLoad();
        Q_EMIT finished(true);
        co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("MeterReadingSheet.save failed: ") + errorText(e);
        // Only an ApiError carries a status and the server's message; any other exception gets
        // SaveError.
        const auto *apiError = dynamic_cast<const ApiError *>(&e);
        // Matched on status 400 plus the server's message text, so different wording falls back to
        // SaveError.
        const bool belowPrevious = apiError && apiError->status() == 400
                                   && apiError->bodyMessage().contains(QStringLiteral("menor que la anterior"));
        setError(belowPrevious ? BelowPreviousError : SaveError);
    }
    endLoad();
}
