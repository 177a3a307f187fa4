/*
 * Holds the new-unit form for one building. The floor list comes in from QML as variants, is
 * filtered to Floor values, and resets the choice to the first floor. Type and status accept only
 * codes that Unit lists. submit checks the number and the floor, builds the body and posts it
 * under the building's units path. body can refuse the request when the area does not parse, and
 * submit then reports the create error.
 */
#include "screens/property/CreateUnitSheet.h"

#include "models/ChipOption.h"
#include "models/property/Unit.h"
#include "core/ErrorText.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <cmath>

namespace {

// True when some choice has this exact code; an empty list gives false, so every code is then
// refused.
bool knownCode(const QList<Unit::Choice> &choices, const QString &code)
{
    return std::any_of(choices.cbegin(), choices.cend(), [&](const Unit::Choice &c) { return c.code == code; });
}

// One ChipOption per choice, in the list's order; only an entry whose code equals current is
// selected.
QVariantList chipsOf(const QList<Unit::Choice> &choices, const QString &current)
{
    QVariantList out;
    for (const Unit::Choice &c : choices)
        out.append(QVariant::fromValue(ChipOption{c.code, c.label, c.code == current}));
    return out;
}

} // namespace

CreateUnitSheet::CreateUnitSheet(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList CreateUnitSheet::floorsVariant() const
{
    QVariantList out;
    for (const Floor &f : m_floors)
        out.append(QVariant::fromValue(f));
    return out;
}

void CreateUnitSheet::setFloors(const QVariantList &floors)
{
    QList<Floor> list;
    // Variants that cannot convert to Floor are dropped without notice, so a list of three with
    // one foreign value yields two floors.
    for (const QVariant &v : floors) {
        if (v.canConvert<Floor>())
            list.append(v.value<Floor>());
    }
    setFloors(list);
}

void CreateUnitSheet::setFloors(const QList<Floor> &floors)
{
    m_floors = floors;
    // Any new list resets the selection: to the first floor, or to -1 when the list is empty,
    // which submit treats as an error.
    m_floorIndex = m_floors.isEmpty() ? -1 : 0;
    Q_EMIT floorsChanged();
    Q_EMIT floorIndexChanged();
}

QStringList CreateUnitSheet::floorLabels() const
{
    QStringList labels;
    for (const Floor &f : m_floors)
        labels << f.label();
    return labels;
}

void CreateUnitSheet::setFloorIndex(int index)
{
    // Out-of-range indexes are ignored: with 3 floors, setFloorIndex(3) or setFloorIndex(-1) keeps
    // the current choice.
    if (index < 0 || index >= m_floors.size() || index == m_floorIndex)
        return;
    m_floorIndex = index;
    Q_EMIT floorIndexChanged();
}

void CreateUnitSheet::chooseType(const QString &code)
{
    if (code == m_type || !knownCode(Unit::types(), code))
        return;
    m_type = code;
    Q_EMIT choicesChanged();
}

void CreateUnitSheet::chooseStatus(const QString &code)
{
    if (code == m_status || !knownCode(Unit::statuses(), code))
        return;
    m_status = code;
    Q_EMIT choicesChanged();
}

QVariantList CreateUnitSheet::typeChips() const
{
    return chipsOf(Unit::types(), m_type);
}

QVariantList CreateUnitSheet::statusChips() const
{
    return chipsOf(Unit::statuses(), m_status);
}

std::optional<QJsonObject> CreateUnitSheet::body(const QString &number, const Floor &floor, const QString &sqMeters,
                                                 const QString &status, const QString &type)
{
    QJsonObject body;
    body.insert(QStringLiteral("number"), number.trimmed());
    body.insert(QStringLiteral("floorId"), floor.id);
    if (floor.towerId)
        body.insert(QStringLiteral("towerId"), *floor.towerId);
    if (const QString area = sqMeters.trimmed(); !area.isEmpty()) {
        // A decimal point only: "12,5" is not a number here.
        bool ok = false;
        const double value = area.toDouble(&ok);
        // Values that parse but are not finite, infinity or NaN, are refused as well, and the
        // whole body becomes none.
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        body.insert(QStringLiteral("sqMeters"), value);
    }
    body.insert(QStringLiteral("status"), status);
    body.insert(QStringLiteral("type"), type);
    return body;
}

void CreateUnitSheet::submit()
{
    if (loading())
        return;
    if (m_number.trimmed().isEmpty()) {
        setError(MissingNumberError);
        return;
    }
    // -1 means no floor is available, and at() below needs a valid index.
    if (m_floorIndex < 0) {
        setError(CreateError);
        return;
    }
    const std::optional<QJsonObject> request = body(m_number, m_floors.at(m_floorIndex), m_sqMeters, m_status, m_type);
    if (!request) {
        setError(CreateError);
        return;
    }
    postAndFinish(QStringLiteral("/buildings/%1/units").arg(m_buildingId), *request, CreateError);
}

