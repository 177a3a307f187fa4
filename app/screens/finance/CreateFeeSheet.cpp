/*
 * Drives the "Nueva cuota" form: setters store the raw text, emit formChanged, and drop the
 * preview when the amount or period changes. Entering service mode loads the services once, picks
 * the first and loads its consumption summary plus the bill total, which prefills the amount.
 * calculate posts amount and period for a backend preview, and submit validates then posts the
 * individual or bulk body, or in service mode requires a warning-free preview before generating.
 * Serial counters for consumption and preview discard responses that arrive after their inputs
 * changed.
 */
#include "screens/finance/CreateFeeSheet.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/Money.h"
#include "core/VariantList.h"
#include "models/finance/UnitNumbers.h"
#include "screens/finance/FinanceInput.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QUrlQuery>
#include <cmath>

namespace {

using financeinput::parseAmount;
using financeinput::parseInteger;

QStringList feeSheetModes()
{
    // Same order as modeLabels: index 0 individual, 1 bulk, 2 service; m_modeIndex starting at 1
    // makes bulk the default.
    return {CreateFeeSheet::Individual, CreateFeeSheet::Bulk, CreateFeeSheet::ByService};
}

} // namespace

CreateFeeSheet::CreateFeeSheet(QObject *parent)
    : ScreenBase(parent)
{
    // Month and year start as the device's current period, held as text like the typed fields.
    const QDate today = QDate::currentDate();
    m_month = QString::number(today.month());
    m_year = QString::number(today.year());
}

QStringList CreateFeeSheet::modeLabels() const
{
    return {QStringLiteral("Individual"), QStringLiteral("Masiva"), QStringLiteral("Por servicio")};
}

QString CreateFeeSheet::mode() const
{
    // value() falls back to Bulk for an index outside the list, which setModeIndex already
    // rejects.
    return feeSheetModes().value(m_modeIndex, Bulk);
}

void CreateFeeSheet::setModeIndex(int index)
{
    if (index == m_modeIndex || index < 0 || index >= feeSheetModes().size())
        return;
    m_modeIndex = index;
    Q_EMIT modeChanged();
    // Both signals fire because mode feeds submitLabel and showConsumption.
    Q_EMIT consumptionChanged(); // the box shows in service mode only
    // loadServices skips the fetch when a list is held or one is loading; an empty result leaves
    // the list empty, so a later switch fetches again.
    if (mode() == ByService)
        loadServices();
}

QString CreateFeeSheet::submitLabel() const
{
    if (mode() == Individual)
        return QStringLiteral("Crear cuota");
    if (mode() == Bulk)
        return QStringLiteral("Crear para todo el edificio");
    return QStringLiteral("Confirmar y generar");
}

void CreateFeeSheet::setDescription(const QString &text)
{
    if (text == m_description)
        return;
    m_description = text;
    Q_EMIT formChanged();
}

void CreateFeeSheet::setAmount(const QString &text)
{
    if (text == m_amount)
        return;
    m_amount = text;
    Q_EMIT formChanged();
    // The preview was computed from the old amount; description and due date are not in
    // previewBody and leave it in place.
    clearPreview();
}

void CreateFeeSheet::setDueDate(const QString &text)
{
    if (text == m_dueDate)
        return;
    m_dueDate = text;
    Q_EMIT formChanged();
}

void CreateFeeSheet::setMonth(const QString &text)
{
    if (text == m_month)
        return;
    m_month = text;
    Q_EMIT formChanged();
    clearPreview();
    // loadConsumption further skips non-consumption services and month or year text that is not an
    // integer.
    if (mode() == ByService)
        loadConsumption();
}

void CreateFeeSheet::setYear(const QString &text)
{
    if (text == m_year)
        return;
    m_year = text;
    Q_EMIT formChanged();
    clearPreview();
    if (mode() == ByService)
        loadConsumption();
}

int CreateFeeSheet::monthValue() const
{
    // When parseInteger gives no value the device's current month is used; no 1–12 range check is
    // made here.
    return parseInteger(m_month).value_or(QDate::currentDate().month());
}

int CreateFeeSheet::yearValue() const
{
    return parseInteger(m_year).value_or(QDate::currentDate().year());
}

void CreateFeeSheet::pickDueDate(int year, int month, int day)
{
    // QDate rejects impossible days such as 31 in February; the field then stays unchanged.
    const QDate date(year, month, day);
    if (date.isValid())
        setDueDate(financeinput::dateText(date));
}

// ---- units ----

QStringList CreateFeeSheet::unitNumbers() const
{
    QStringList out;
    for (const UnitRef &u : m_units)
        out << u.number;
    return out;
}

void CreateFeeSheet::setUnitIndex(int index)
{
    // -1 is accepted and means no unit chosen.
    if (index == m_unitIndex || index < -1 || index >= m_units.size())
        return;
    m_unitIndex = index;
    Q_EMIT unitsChanged();
}

void CreateFeeSheet::open()
{
    loadUnitsTask();
}

QCoro::Task<> CreateFeeSheet::loadUnitsTask()
{
    auto alive = guard();
    // unitsChanged is emitted both when loading starts and when it ends.
    m_unitsLoading = true;
    Q_EMIT unitsChanged();
    try {
        QList<UnitRef> units = co_await UnitRef::fetch(api(), m_buildingId, this);
        if (!alive)
            co_return;
        m_units = std::move(units);
        // The first unit is chosen by default; an empty list or a failure leaves -1, which submit
        // reports as NoUnitError in individual mode.
        m_unitIndex = m_units.isEmpty() ? -1 : 0;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("CreateFeeSheet.loadUnits failed: ") + errorText(e);
        m_units.clear();
        m_unitIndex = -1;
    }
    m_unitsLoading = false;
    Q_EMIT unitsChanged();
}

// ---- services and consumption ----

QStringList CreateFeeSheet::serviceNames() const
{
    QStringList out;
    for (const Service &s : m_services)
        out << s.name;
    return out;
}

const Service *CreateFeeSheet::chosenService() const
{
    // Null while services load, when the list is empty, or when no index is chosen.
    return m_serviceIndex >= 0 && m_serviceIndex < m_services.size() ? &m_services.at(m_serviceIndex) : nullptr;
}

QString CreateFeeSheet::servicePath(const QString &action) const
{
    // Dereferences the chosen service unchecked: canPreview, submitService and loadConsumption
    // check for it before this is reached.
    return QStringLiteral("/buildings/%1/services/%2/%3").arg(m_buildingId, chosenService()->id, action);
}

void CreateFeeSheet::loadServices()
{
    if (!m_services.isEmpty() || m_servicesLoading)
        return;
    loadServicesTask();
}

QCoro::Task<> CreateFeeSheet::loadServicesTask()
{
    auto alive = guard();
    m_servicesLoading = true;
    Q_EMIT servicesChanged();
    try {
        const QJsonValue json = co_await api().get(QStringLiteral("/buildings/%1/services").arg(m_buildingId), {}, this);
        if (!alive)
            co_return;
        m_services = json::decodeList<Service>(json);
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("CreateFeeSheet.loadServices failed: ") + errorText(e);
        m_services.clear();
    }
    m_servicesLoading = false;
    // The index resets to the first service or -1, and its consumption loads next, which does
    // nothing for a non-consumption service.
    m_serviceIndex = m_services.isEmpty() ? -1 : 0;
    Q_EMIT servicesChanged();
    loadConsumption();
}

void CreateFeeSheet::chooseService(int index)
{
    if (index == m_serviceIndex || index < 0 || index >= m_services.size())
        return;
    m_serviceIndex = index;
    Q_EMIT servicesChanged();
    clearPreview();
    // A summary still on its way belongs to the service left behind.
    ++m_consumptionSerial;
    // Cleared so the previous service's numbers are not shown while the new ones load.
    m_summary.reset();
    Q_EMIT consumptionChanged();
    loadConsumption();
}

void CreateFeeSheet::loadConsumption()
{
    const Service *service = chosenService();
    // When skipped, the previous summary stays; changing the month to non-numeric text therefore
    // keeps the old period's box.
    if (!service || !service->byConsumption() || !parseInteger(m_month) || !parseInteger(m_year))
        return;
    loadConsumptionTask();
}

QCoro::Task<> CreateFeeSheet::loadConsumptionTask()
{
    auto alive = guard();
    // Captured before any await; chooseService and every newer load bump the counter, so an older
    // response fails the check after the awaits.
    const int serial = ++m_consumptionSerial;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("month"), QString::number(monthValue()));
    query.addQueryItem(QStringLiteral("year"), QString::number(yearValue()));
    // Both requests run at once; each is awaited, so neither is left behind.
    auto summaryTask = api().get(servicePath(QStringLiteral("consumption-summary")), query, this);
    auto billTask = api().get(servicePath(QStringLiteral("utility-receipts")), query, this);
    QJsonValue summaryJson;
    QJsonValue billJson;
    bool failed = false;
    try {
        summaryJson = co_await summaryTask;
    } catch (const std::exception &e) {
        failed = true;
        qDebug().noquote() << QStringLiteral("CreateFeeSheet.consumption-summary failed: ") + errorText(e);
    }
    try {
        billJson = co_await billTask;
    } catch (const std::exception &e) {
        failed = true;
        qDebug().noquote() << QStringLiteral("CreateFeeSheet.utility-receipts failed: ") + errorText(e);
    }
    // A failure in either request discards both results, leaving the previous summary and amount
    // as they were.
    if (!alive || failed || serial != m_consumptionSerial)
        co_return;
    try {
        // A summary that is not a JSON object or does not parse is logged and changes nothing.
        m_summary = ConsumptionSummary::fromJson(json::object(summaryJson, "consumption summary"));
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("CreateFeeSheet.consumption-summary failed: ") + errorText(e);
        co_return;
    }
    Q_EMIT consumptionChanged();
    // The amount is prefilled only when the bill response is an object with a numeric totalAmount,
    // e.g. 420.5 written through numberText; setAmount then drops any preview.
    const QJsonValue total = billJson.toObject().value(QStringLiteral("totalAmount"));
    if (billJson.isObject() && total.isDouble())
        setAmount(financeinput::numberText(total.toDouble()));
}

bool CreateFeeSheet::showConsumption() const
{
    const Service *service = chosenService();
    // Service mode is required too, so a summary kept after leaving that mode stays hidden.
    return mode() == ByService && service && service->byConsumption() && m_summary.has_value();
}

QString CreateFeeSheet::consumptionLine() const
{
    if (!m_summary)
        return {};
    // The bill's consumption is optional and shows as "—" when absent; the meters' sum is always
    // present.
    const QString bill = m_summary->totalConsumption ? financeinput::twoDecimals(*m_summary->totalConsumption) : QStringLiteral("—");
    return QStringLiteral("Consumo del recibo: %1 · Suma de medidores: %2")
        .arg(bill, financeinput::twoDecimals(m_summary->sumIndividualConsumption));
}

QString CreateFeeSheet::differenceText() const
{
    if (!m_summary || !m_summary->difference)
        return {};
    return QStringLiteral("Diferencia: ") + financeinput::twoDecimals(*m_summary->difference);
}

bool CreateFeeSheet::differenceOk() const
{
    // The tolerance absorbs rounding: -0.005 counts as ok, 0.02 does not, and no difference at all
    // is not ok.
    return m_summary && m_summary->difference && std::abs(*m_summary->difference) <= 0.01;
}

QString CreateFeeSheet::missingReadingsText() const
{
    if (!m_summary || m_summary->unitsWithoutReading.isEmpty())
        return {};
    return QStringLiteral("Faltan lecturas: ") + joinUnitNumbers(m_summary->unitsWithoutReading);
}

// ---- preview ----

void CreateFeeSheet::clearPreview()
{
    // A preview still running is dropped too; canPreview follows the amount.
    ++m_previewSerial;
    m_preview.reset();
    // Resetting previewing here makes canPreview true at once even if an old request still runs;
    // its result then fails the serial check.
    m_previewing = false;
    Q_EMIT previewChanged();
}

bool CreateFeeSheet::canPreview() const
{
    // A chosen service is required, and the amount is only checked for non-blank text, not parsed.
    return chosenService() && !m_amount.trimmed().isEmpty() && !m_previewing;
}

QStringList CreateFeeSheet::previewWarnings() const
{
    QStringList out;
    if (!m_preview)
        return out;
    // The warnings come in the same order submitService checks them.
    if (!m_preview->missingCoefficientUnits.isEmpty())
        out << QStringLiteral("Faltan coeficientes de participación en: %1. Configúralos en Servicios.")
                   .arg(joinUnitNumbers(m_preview->missingCoefficientUnits));
    if (!m_preview->missingConsumptionUnits.isEmpty())
        out << QStringLiteral("Faltan lecturas de consumo en: %1. Regístralas en \"Gestionar lecturas\".")
                   .arg(joinUnitNumbers(m_preview->missingConsumptionUnits));
    if (m_preview->coefficientSumOff())
        out << QStringLiteral("Los coeficientes de participación suman %1% (deberían sumar 100%). Corrígelos en Servicios.")
                   .arg(financeinput::twoDecimals(*m_preview->coefficientSum));
    return out;
}

QVariantList CreateFeeSheet::previewLines() const
{
    return m_preview ? toVariantList(m_preview->lines) : QVariantList();
}

QString CreateFeeSheet::adjustmentText() const
{
    // A zero adjustment gives empty text; otherwise formatMoney renders the amount.
    if (!m_preview || m_preview->roundingAdjustment == 0)
        return {};
    return QStringLiteral("Ajuste de redondeo aplicado: ") + formatMoney(m_preview->roundingAdjustment);
}

QJsonObject CreateFeeSheet::previewBody() const
{
    QJsonObject body;
    // An amount that parseAmount cannot read is sent as 0; canPreview only guarantees the text is
    // not blank.
    body.insert(QStringLiteral("totalAmount"), parseAmount(m_amount).value_or(0));
    body.insert(QStringLiteral("month"), monthValue());
    body.insert(QStringLiteral("year"), yearValue());
    return body;
}

void CreateFeeSheet::calculate()
{
    if (!canPreview())
        return;
    // Any earlier error is cleared before a new calculation starts.
    clearError();
    previewTask(servicePath(QStringLiteral("preview")), previewBody());
}

QCoro::Task<> CreateFeeSheet::previewTask(QString path, QJsonObject body)
{
    auto alive = guard();
    // clearPreview bumps this same counter, so editing the amount or period mid-request discards
    // that request's result and its error.
    const int serial = ++m_previewSerial;
    m_previewing = true;
    Q_EMIT previewChanged();
    try {
        const QJsonValue json = co_await api().post(path, body, this);
        if (!alive || serial != m_previewSerial)
            co_return;
        m_preview = DistributionPreview::fromJson(json::object(json, "preview"));
    } catch (const std::exception &e) {
        if (!alive || serial != m_previewSerial)
            co_return;
        qDebug().noquote() << QStringLiteral("CreateFeeSheet.preview failed: ") + errorText(e);
        setError(PreviewError);
    }
    // Only the current request reaches this point, so a stale one never clears the flag of a newer
    // one.
    m_previewing = false;
    Q_EMIT previewChanged();
}

// ---- submit ----

QJsonObject CreateFeeSheet::individualBody() const
{
    QJsonObject body;
    // With no unit chosen an empty unitId would be sent, but submit stops individual mode at -1
    // first.
    body.insert(QStringLiteral("unitId"), m_unitIndex >= 0 ? m_units.at(m_unitIndex).id : QString());
    body.insert(QStringLiteral("description"), m_description.trimmed());
    body.insert(QStringLiteral("amount"), parseAmount(m_amount).value_or(0));
    body.insert(QStringLiteral("dueDate"), m_dueDate.trimmed());
    return body;
}

QJsonObject CreateFeeSheet::bulkBody() const
{
    QJsonObject body;
    body.insert(QStringLiteral("description"), m_description.trimmed());
    body.insert(QStringLiteral("amount"), parseAmount(m_amount).value_or(0));
    body.insert(QStringLiteral("month"), monthValue());
    body.insert(QStringLiteral("year"), yearValue());
    body.insert(QStringLiteral("dueDate"), m_dueDate.trimmed());
    return body;
}

QJsonObject CreateFeeSheet::generateBody() const
{
    // Built on previewBody so generation posts the same amount, month and year the preview used,
    // since changing any of them drops the preview; description is added only when not blank,
    // while individual and bulk always send it.
    QJsonObject body = previewBody();
    body.insert(QStringLiteral("dueDate"), m_dueDate.trimmed());
    if (const QString d = m_description.trimmed(); !d.isEmpty())
        body.insert(QStringLiteral("description"), d);
    return body;
}

void CreateFeeSheet::submit()
{
    // Nothing is submitted while the base class reports loading.
    if (loading())
        return;
    if (mode() == ByService) {
        submitService();
        return;
    }
    // Individual and bulk both need a description, an amount parseAmount can read, and a due date.
    if (m_description.trimmed().isEmpty() || !parseAmount(m_amount) || m_dueDate.trimmed().isEmpty()) {
        setError(MissingFieldsError);
        return;
    }
    if (mode() == Individual && m_unitIndex < 0) {
        setError(NoUnitError);
        return;
    }
    const bool individual = mode() == Individual;
    // Individual posts to the fees path itself, bulk to its "/bulk" subpath; failure shows
    // CreateError.
    postAndFinish(QStringLiteral("/buildings/%1/fees%2").arg(m_buildingId, individual ? QString() : QStringLiteral("/bulk")),
                  individual ? individualBody() : bulkBody(), CreateError);
}

void CreateFeeSheet::submitService()
{
    // A preview with lines is required, and the checks stop at the first failing one, in the order
    // of previewWarnings.
    if (!chosenService() || !hasPreviewLines()) {
        setError(NoPreviewError);
        return;
    }
    if (!m_preview->missingCoefficientUnits.isEmpty()) {
        setError(MissingCoefficientsError);
        return;
    }
    if (!m_preview->missingConsumptionUnits.isEmpty()) {
        setError(MissingReadingsError);
        return;
    }
    if (m_preview->coefficientSumOff()) {
        setError(CoefficientSumError);
        return;
    }
    // The due date is checked last, after the preview's own conditions.
    if (m_dueDate.trimmed().isEmpty()) {
        setError(NoDueDateError);
        return;
    }
    // The generate endpoint of the chosen service, with GenerateError on failure.
    postAndFinish(servicePath(QStringLiteral("generate")), generateBody(), GenerateError);
}
