/*
 * Backs the new service form: open() loads the building's units and seeds each one's coefficient
 * text from its stored participation coefficient. The method and scope indexes choose the
 * distribution method and whether all units or only the checked ones take part, and
 * relevantUnits() is the set the coefficient rows, the sum and the saves work on. submit()
 * validates, then submitTask sends one PUT per changed coefficient before posting the service.
 * Signals are split so QML redraws only what changed: formChanged for the fields, unitsChanged for
 * the lists, sumChanged for the total.
 */
#include "screens/finance/CreateServiceSheet.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "models/finance/MeterReadingItem.h"
#include "models/finance/Service.h"
#include "screens/finance/FinanceInput.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QJsonArray>
#include <QUrlQuery>
#include <cmath>

CreateServiceSheet::CreateServiceSheet(QObject *parent)
    : ScreenBase(parent)
{
}

QStringList CreateServiceSheet::methodLabels() const
{
    QStringList out;
    for (const QString &m : Service::methods())
        out << Service::methodLabelOf(m);
    return out;
}

void CreateServiceSheet::setMethodIndex(int index)
{
    // Out-of-range indexes fall back to 0, so method() can call at() on Service::methods() without
    // a check.
    if (index < 0 || index >= Service::methods().size())
        index = 0;
    if (index == m_methodIndex)
        return;
    m_methodIndex = index;
    Q_EMIT formChanged();
    // The method decides showCoefficients, which QML reads through unitsChanged.
    Q_EMIT unitsChanged();
}

QString CreateServiceSheet::method() const
{
    return Service::methods().at(m_methodIndex);
}

QStringList CreateServiceSheet::scopeLabels() const
{
    return {QStringLiteral("Todas las unidades"), QStringLiteral("Solo un grupo específico")};
}

void CreateServiceSheet::setScopeIndex(int index)
{
    // Only 0 (ALL) and 1 (CUSTOM) exist; anything else becomes ALL.
    if (index < 0 || index > 1)
        index = 0;
    if (index == m_scopeIndex)
        return;
    m_scopeIndex = index;
    Q_EMIT formChanged();
    // Switching scope changes relevantUnits, so the coefficient list and the sum both have to be
    // refreshed.
    Q_EMIT unitsChanged();
    Q_EMIT sumChanged();
}

QVariantList CreateServiceSheet::unitRows() const
{
    QVariantList out;
    for (const ServiceUnit &u : m_units)
        out << QVariantMap{{QStringLiteral("id"), u.id},
                           {QStringLiteral("number"), QStringLiteral("Unidad ") + u.number},
                           {QStringLiteral("checked"), m_checked.contains(u.id)}};
    return out;
}

QList<ServiceUnit> CreateServiceSheet::relevantUnits() const
{
    // For ALL the check marks are ignored but kept, so they are still there if the user switches
    // back to CUSTOM.
    if (!custom())
        return m_units;
    QList<ServiceUnit> out;
    for (const ServiceUnit &u : m_units) {
        if (m_checked.contains(u.id))
            out << u;
    }
    return out;
}

QVariantList CreateServiceSheet::coefficientRows() const
{
    QVariantList out;
    for (const ServiceUnit &u : relevantUnits())
        out << QVariantMap{{QStringLiteral("id"), u.id},
                           {QStringLiteral("number"), QStringLiteral("Unidad ") + u.number},
                           {QStringLiteral("text"), m_coefficients.value(u.id)}};
    return out;
}

bool CreateServiceSheet::showCoefficients() const
{
    return method() == u"PERCENTAGE" && !relevantUnits().isEmpty();
}

double CreateServiceSheet::coefficientSum() const
{
    double sum = 0;
    for (const ServiceUnit &u : relevantUnits())
        sum += financeinput::parseAmount(m_coefficients.value(u.id)).value_or(0);
    return sum;
}

bool CreateServiceSheet::sumOk() const
{
    // Allows 0.5 of slack for rounding: 99.6 passes, 99.4 does not.
    return std::abs(coefficientSum() - 100.0) <= 0.5;
}

QString CreateServiceSheet::sumText() const
{
    QString text = QStringLiteral("Suma: %1%").arg(QString::number(coefficientSum(), 'f', 2));
    if (!sumOk())
        text += QStringLiteral(" (debería sumar 100%)");
    return text;
}

void CreateServiceSheet::open()
{
    loadUnitsTask();
}

QCoro::Task<> CreateServiceSheet::loadUnitsTask()
{
    auto alive = guard();
    m_unitsLoading = true;
    Q_EMIT unitsChanged();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("limit"), QStringLiteral("200"));
    try {
        const QJsonValue json =
            co_await api().get(QStringLiteral("/buildings/%1/units").arg(m_buildingId), query, this);
        // The sheet may be gone after the await, so alive is checked before any member is touched.
        if (!alive)
            co_return;
        m_units = json::decodeList<ServiceUnit>(json);
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("CreateServiceSheet.loadUnits failed: ") + errorText(e);
        // A failed load leaves an empty unit list, and the code below still runs so the loading
        // state ends.
        m_units.clear();
    }
    // Coefficient texts are rebuilt from the server values, dropping anything typed before; units
    // without a coefficient get empty text.
    m_coefficients.clear();
    for (const ServiceUnit &u : m_units)
        m_coefficients.insert(u.id, u.participationCoefficient ? MeterReadingItem::readingText(*u.participationCoefficient)
                                                               : QString());
    m_unitsLoading = false;
    Q_EMIT unitsChanged();
    Q_EMIT sumChanged();
}

void CreateServiceSheet::toggleUnit(const QString &unitId)
{
    // removeOne returns false when the id was not checked, so one call both checks and unchecks;
    // new ids go to the end, which keeps check order.
    if (!m_checked.removeOne(unitId))
        m_checked << unitId;
    Q_EMIT unitsChanged();
    Q_EMIT sumChanged();
}

void CreateServiceSheet::setCoefficient(const QString &unitId, const QString &text)
{
    // Only ids seeded by the unit load are accepted, and unchanged text emits nothing.
    if (!m_coefficients.contains(unitId) || m_coefficients.value(unitId) == text)
        return;
    m_coefficients.insert(unitId, text);
    Q_EMIT sumChanged();
}

QJsonObject CreateServiceSheet::body() const
{
    QJsonObject body;
    body.insert(QStringLiteral("name"), m_name.trimmed());
    body.insert(QStringLiteral("distributionMethod"), method());
    body.insert(QStringLiteral("participantScope"), custom() ? QStringLiteral("CUSTOM") : QStringLiteral("ALL"));
    // unitIds are sent only for CUSTOM, in the order the units were checked.
    if (custom())
        body.insert(QStringLiteral("unitIds"), QJsonArray::fromStringList(m_checked));
    return body;
}

void CreateServiceSheet::submit()
{
    if (loading())
        return;
    if (m_name.trimmed().isEmpty()) {
        setError(NameError);
        return;
    }
    // CUSTOM with nothing checked is refused here, before any unit is updated.
    if (custom() && m_checked.isEmpty()) {
        setError(NoUnitsError);
        return;
    }
    submitTask();
}

QCoro::Task<> CreateServiceSheet::submitTask()
{
    auto alive = beginLoad();
    try {
        if (method() == u"PERCENTAGE") {
            for (const ServiceUnit &u : relevantUnits()) {
                const QString text = m_coefficients.value(u.id).trimmed();
                // Blank text leaves that unit's stored coefficient as it is.
                if (text.isEmpty())
                    continue;
                const std::optional<double> value = financeinput::parseAmount(text);
                // Unchanged values are skipped by comparing optionals: "25" against a stored 25
                // sends nothing. Text that does not parse becomes nullopt and is sent as null,
                // unless the unit already has none.
                if (value == u.participationCoefficient)
                    continue;
                QJsonObject body;
                body.insert(QStringLiteral("participationCoefficient"), value ? QJsonValue(*value) : QJsonValue());
                const QString path = QStringLiteral("/buildings/%1/units/%2").arg(m_buildingId, u.id);
                co_await api().put(path, body, this);
                if (!alive)
                    co_return;
            }
        }
        const QJsonObject service = body();
        // The service is posted only after every coefficient PUT has succeeded; an exception from
        // any request skips straight to the error path.
        co_await api().post(QStringLiteral("/buildings/%1/services").arg(m_buildingId), service, this);
        if (!alive)
            co_return;
        endLoad();
        Q_EMIT finished(true);
        co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("CreateServiceSheet.submit failed: ") + errorText(e);
        setError(CreateError);
    }
    endLoad();
}
