/*
 * Drives the meter readings of one building service for a chosen month and year. The unit list is
 * fetched once at open; the period data, which is the readings plus the consumption summary, is
 * fetched at open and again on every period change or sheet success. rows joins each unit with its
 * reading by unit id. The summary feeds the comparison lines between the bill and the meters and
 * the list of units missing a reading. Period loads use a serial so that only the latest period's
 * answer is applied, and both halves of an answer are replaced together or not at all.
 */
#include "screens/finance/AdminServicioLecturasScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/Money.h"
#include "models/finance/MeterReadingItem.h"
#include "models/finance/UnitNumbers.h"
#include "screens/Navigator.h"
#include "screens/SheetRequest.h"
#include "screens/finance/FinanceInput.h"
#include "session/ApiClient.h"

#include <QDate>
#include <QDebug>
#include <QUrlQuery>
#include <cmath>

AdminServicioLecturasScreen::AdminServicioLecturasScreen(QObject *parent)
    : ScreenBase(parent)
{
    // The initial period is the current month and year; m_currentYear is fixed here, so the year
    // picker's window does not shift while the screen is open.
    const QDate today = QDate::currentDate();
    m_month = today.month();
    m_year = today.year();
    m_currentYear = today.year();
    setLoading(true);
}

QStringList AdminServicioLecturasScreen::monthLabels() const
{
    // Index 0 is January, matching setMonthIndex, which stores index + 1 as the month.
    return {QStringLiteral("Enero"),  QStringLiteral("Febrero"), QStringLiteral("Marzo"),     QStringLiteral("Abril"),
            QStringLiteral("Mayo"),   QStringLiteral("Junio"),   QStringLiteral("Julio"),     QStringLiteral("Agosto"),
            QStringLiteral("Septiembre"), QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre")};
}

void AdminServicioLecturasScreen::setMonthIndex(int index)
{
    // Out-of-range or unchanged picks are ignored, so reselecting the same month does not trigger
    // a reload.
    if (index < 0 || index > 11 || index + 1 == m_month)
        return;
    m_month = index + 1;
    Q_EMIT periodChanged();
    load();
}

QStringList AdminServicioLecturasScreen::yearLabels() const
{
    QStringList out;
    // Five labels from two years back to two years ahead; with current year Y they run Y-2 … Y+2.
    for (int y = m_currentYear - 2; y <= m_currentYear + 2; ++y)
        out << QString::number(y);
    return out;
}

int AdminServicioLecturasScreen::yearIndex() const
{
    // m_year == Y gives index 2, the middle of the five labels.
    return m_year - (m_currentYear - 2);
}

void AdminServicioLecturasScreen::setYearIndex(int index)
{
    if (index < 0 || index > 4 || index == yearIndex())
        return;
    // Index 4 gives Y+2; index 0 gives Y-2.
    m_year = m_currentYear - 2 + index;
    Q_EMIT periodChanged();
    load();
}

QString AdminServicioLecturasScreen::servicePath(const QString &tail) const
{
    return QStringLiteral("/buildings/%1/services/%2/%3").arg(m_buildingId, m_serviceId, tail);
}

QString AdminServicioLecturasScreen::billConsumptionLine() const
{
    // A summary without a bill consumption shows "—" rather than zero.
    const bool known = m_summary && m_summary->totalConsumption;
    return QStringLiteral("Consumo del recibo: ") + (known ? financeinput::twoDecimals(*m_summary->totalConsumption) : QStringLiteral("—"));
}

QString AdminServicioLecturasScreen::meterSumLine() const
{
    // With no summary yet, the meter sum reads "0".
    return QStringLiteral("Suma de medidores: ")
           + (m_summary ? financeinput::twoDecimals(m_summary->sumIndividualConsumption) : QStringLiteral("0"));
}

QString AdminServicioLecturasScreen::differenceLine() const
{
    return hasDifference() ? QStringLiteral("Diferencia: ") + financeinput::twoDecimals(*m_summary->difference) : QString();
}

bool AdminServicioLecturasScreen::differenceOk() const
{
    // A tolerance of 0.01 absorbs rounding: a difference of 0.004 counts as matching, 0.02 does
    // not.
    return hasDifference() && std::abs(*m_summary->difference) <= 0.01;
}

QString AdminServicioLecturasScreen::billAmountLine() const
{
    const bool known = m_summary && m_summary->billAmount;
    return QStringLiteral("Importe del recibo: ") + (known ? formatMoney(*m_summary->billAmount) : QStringLiteral("—"));
}

QString AdminServicioLecturasScreen::missingLine() const
{
    return hasMissing() ? QStringLiteral("Faltan lecturas: ") + joinUnitNumbers(m_summary->unitsWithoutReading)
                        : QString();
}

QVariantList AdminServicioLecturasScreen::rows() const
{
    QVariantList out;
    // One row per known unit, in the units' order; readings for units missing from m_units are
    // never shown.
    for (const UnitRef &u : m_units) {
        const auto it = m_readings.constFind(u.id);
        const bool has = it != m_readings.cend();
        // A reading without a photo URL gives an empty string, and hasPhoto is false.
        const QString photo = has ? it->photoUrl.value_or(QString()) : QString();
        out << QVariantMap{{QStringLiteral("unitId"), u.id},
                           {QStringLiteral("title"), QStringLiteral("Unidad ") + u.number},
                           {QStringLiteral("hasReading"), has},
                           {QStringLiteral("detail"), has ? it->detail() : QStringLiteral("Sin lectura este período")},
                           {QStringLiteral("hasPhoto"), !photo.isEmpty()},
                           {QStringLiteral("photoUrl"), photo},
                           {QStringLiteral("actionLabel"), has ? QStringLiteral("Corregir") : QStringLiteral("Registrar")}};
    }
    return out;
}

void AdminServicioLecturasScreen::open()
{
    // Started together; the units request and the period load answer independently.
    loadUnitsTask();
    load();
}

QCoro::Task<> AdminServicioLecturasScreen::loadUnitsTask()
{
    auto alive = guard();
    try {
        QList<UnitRef> units = co_await UnitRef::fetch(api(), m_buildingId, this);
        if (!alive)
            co_return;
        m_units = std::move(units);
        Q_EMIT dataChanged();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        // A failed unit fetch is only logged; m_units keeps its previous value, and with no units
        // rows() is empty.
        qDebug().noquote() << QStringLiteral("AdminServicioLecturasScreen.loadUnits failed: ") + errorText(e);
    }
}

void AdminServicioLecturasScreen::load()
{
    loadPeriodTask();
}

QCoro::Task<> AdminServicioLecturasScreen::loadPeriodTask()
{
    // Quick month and year changes each take a new serial, and only the answer matching the latest
    // one is applied.
    const int serial = ++m_periodSerial;
    auto alive = beginLoad();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("month"), QString::number(m_month));
    query.addQueryItem(QStringLiteral("year"), QString::number(m_year));
    // Both at once; each is awaited, so neither is left behind.
    auto readingsTask = api().get(servicePath(QStringLiteral("readings")), query, this);
    // Both requests are started before either is awaited, so they run concurrently.
    auto summaryTask = api().get(servicePath(QStringLiteral("consumption-summary")), query, this);
    // If both fail, the summary's exception overwrites the readings' one and is the one logged.
    std::exception_ptr failure;
    QJsonValue readingsJson, summaryJson;
    try {
        readingsJson = co_await readingsTask;
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        summaryJson = co_await summaryTask;
    } catch (...) {
        failure = std::current_exception();
    }
    // Checked after both awaits, so neither request is left unawaited even when the result is
    // dropped.
    if (!alive || serial != m_periodSerial)
        co_return;
    try {
        // Rethrowing here sends request failures and decoding failures through the same
        // log-and-setError path.
        if (failure)
            std::rethrow_exception(failure);
        // Readings are decoded into a local map first, so a decoding failure leaves m_readings
        // untouched.
        QHash<QString, ServiceReading> readings;
        // A later reading of a unit replaces an earlier one.
        for (const ServiceReading &r : json::decodeList<ServiceReading>(readingsJson))
            readings.insert(r.unitId, r);
        // The summary is assigned before the readings; if decoding the summary throws, neither
        // member changes.
        m_summary = ConsumptionSummary::fromJson(json::object(summaryJson, "consumption summary"));
        m_readings = std::move(readings);
        Q_EMIT dataChanged();
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("AdminServicioLecturasScreen.loadPeriod failed: ") + errorText(e);
        setError(LoadError);
    }
    endLoad();
}

void AdminServicioLecturasScreen::reloadOnSuccess(SheetRequest *sheet)
{
    connect(sheet, &SheetRequest::finished, this, [this](bool success) {
        if (success)
            load();
    });
}

void AdminServicioLecturasScreen::openReading(const QString &unitId)
{
    // A linear scan over the units; an id that is not in m_units opens no sheet.
    for (const UnitRef &u : m_units) {
        if (u.id != unitId)
            continue;
        reloadOnSuccess(context().navigator().openSheet(
            Navigator::viewUrl(QStringLiteral("MeterReadingSheetView")),
            {{QStringLiteral("buildingId"), m_buildingId}, {QStringLiteral("serviceId"), m_serviceId},
             {QStringLiteral("unitId"), u.id}, {QStringLiteral("unitNumber"), u.number},
             {QStringLiteral("month"), m_month}, {QStringLiteral("year"), m_year}}));
        return;
    }
}

void AdminServicioLecturasScreen::openBill()
{
    // Absent values go to the sheet as empty strings, so it opens with blank fields instead of
    // zeros.
    const bool hasAmount = m_summary && m_summary->billAmount;
    const bool hasConsumption = m_summary && m_summary->totalConsumption;
    reloadOnSuccess(context().navigator().openSheet(
        Navigator::viewUrl(QStringLiteral("UtilityBillSheetView")),
        {{QStringLiteral("buildingId"), m_buildingId}, {QStringLiteral("serviceId"), m_serviceId},
         {QStringLiteral("month"), m_month}, {QStringLiteral("year"), m_year},
         {QStringLiteral("amount"), hasAmount ? MeterReadingItem::readingText(*m_summary->billAmount) : QString()},
         {QStringLiteral("consumption"),
          hasConsumption ? MeterReadingItem::readingText(*m_summary->totalConsumption) : QString()}}));
}
