/*
 * Edits one common area of a building as text fields and saves it to the backend. setArea fills
 * the fields from a CommonArea or resets them for a new area. The area id it keeps decides both
 * the title and whether the save is a POST to the areas collection or a PUT to that area. submit
 * checks the name, builds the body through the static body, and hands it to saveTask, which
 * finishes with success only after the request returns.
 */
#include "screens/community/AreaFormSheet.h"

#include "core/ErrorText.h"
#include "models/community/CommonArea.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QtNumeric>

AreaFormSheet::AreaFormSheet(QObject *parent)
    : ScreenBase(parent)
{
}

void AreaFormSheet::setArea(const QVariant &area)
{
    m_area = area;
    // Anything that is not a CommonArea, an empty variant included, is treated as a new area: the
    // id is cleared and approval is required, as for a fresh form.
    if (area.canConvert<CommonArea>()) {
        const CommonArea a = area.value<CommonArea>();
        m_areaId = a.id;
        m_name = a.name;
        m_description = a.descriptionText();
        m_capacity = a.capacity ? QString::number(*a.capacity) : QString();
        m_cost = a.bookingCost ? CommonArea::decimalText(*a.bookingCost) : QString();
        m_requiresApproval = a.requiresApproval;
    } else {
        m_areaId.clear();
        m_name.clear();
        m_description.clear();
        m_capacity.clear();
        m_cost.clear();
        m_requiresApproval = true;
    }
    Q_EMIT fieldsChanged();
}

QString AreaFormSheet::title() const
{
    return m_areaId.isEmpty() ? QStringLiteral("Nueva área común") : QStringLiteral("Editar área");
}

std::optional<QJsonObject> AreaFormSheet::body(const QString &name, const QString &description,
                                               const QString &capacity, const QString &cost, bool requiresApproval)
{
    QJsonObject body;
    body.insert(QStringLiteral("name"), name.trimmed());
    if (const QString d = description.trimmed(); !d.isEmpty())
        body.insert(QStringLiteral("description"), d);
    if (const QString c = capacity.trimmed(); !c.isEmpty()) {
        bool whole = false;
        const int value = c.toInt(&whole);
        // A capacity of "12" sends 12, while "12.5" or "doce" sends an explicit null rather than
        // leaving the key out.
        body.insert(QStringLiteral("capacity"), whole ? QJsonValue(value) : QJsonValue(QJsonValue::Null));
    }
    if (const QString c = cost.trimmed(); !c.isEmpty()) {
        bool number = false;
        const double value = c.toDouble(&number);
        if (!number || !qIsFinite(value))
            return std::nullopt;
        body.insert(QStringLiteral("bookingCost"), value);
    }
    body.insert(QStringLiteral("requiresApproval"), requiresApproval);
    return body;
}

void AreaFormSheet::submit()
{
    if (loading())
        return;
    // The name is checked before the body is built, so an empty name reports NameRequired even
    // when the cost is also unreadable.
    if (m_name.trimmed().isEmpty()) {
        setError(NameRequired);
        return;
    }
    const std::optional<QJsonObject> b = body(m_name, m_description, m_capacity, m_cost, m_requiresApproval);
    if (!b) {
        setError(CostNotANumber);
        return;
    }
    saveTask(*b);
}

QCoro::Task<> AreaFormSheet::saveTask(QJsonObject body)
{
    auto alive = beginLoad();
    const QString areas = QStringLiteral("/buildings/%1/bookings/areas").arg(m_buildingId);
    const QString path = m_areaId.isEmpty() ? areas : areas + QLatin1Char('/') + m_areaId;
    try {
        if (m_areaId.isEmpty())
            co_await api().post(path, body, this);
        else
            co_await api().put(path, body, this);
        // After the await, a false guard ends the task before any member or signal is touched.
        if (!alive)
            co_return;
        endLoad();
        Q_EMIT finished(true);
        co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AreaFormSheet: save ") + path + QStringLiteral(" failed: ") + errorText(e);
        setError(SaveError);
    }
    // Reached only after a failure, so the error is already set when the load ends.
    endLoad();
}
