/*
 * Backs the add-resident form. It loads the building's units for the unit picker, validates the
 * fields shared with PersonSheet plus type and unit, and posts the resident to
 * /buildings/<id>/residents. PersonSheet supplies the name checks, the phone, the base body and
 * the sending flag, and this class adds type and unitId. Submit cannot pass until units have
 * loaded, because it needs a unit index of 0 or more. On success the sheet emits finished(true)
 * first. It then opens the credentials dialog only if the answer carries a string tempPassword.
 */
#include "screens/people/CreateResidentSheet.h"

#include "AppContext.h"
#include "models/people/Resident.h"
#include "core/ErrorText.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"

#include <QDebug>

CreateResidentSheet::CreateResidentSheet(QObject *parent)
    : PersonSheet(parent)
{
}

void CreateResidentSheet::setBuildingId(const QString &id)
{
    if (id == m_buildingId)
        return;
    m_buildingId = id;
    Q_EMIT buildingIdChanged();
}

QStringList CreateResidentSheet::typeLabels() const
{
    QStringList labels;
    for (const QString &type : Resident::types())
        labels << Resident::labelOf(type);
    return labels;
}

void CreateResidentSheet::setTypeIndex(int index)
{
    // The type index is never -1: a type is always chosen, starting at 0.
    if (index == m_typeIndex || index < 0 || index >= Resident::types().size())
        return;
    m_typeIndex = index;
    Q_EMIT formChanged();
}

QStringList CreateResidentSheet::unitNumbers() const
{
    QStringList out;
    out.reserve(m_units.size());
    for (const UnitRef &unit : m_units)
        out.append(unit.number);
    return out;
}

void CreateResidentSheet::setUnitIndex(int index)
{
    // -1 is accepted and means no unit. Anything at or past the list size is ignored, so the index
    // either points into m_units or is -1.
    if (index == m_unitIndex || index < -1 || index >= m_units.size())
        return;
    m_unitIndex = index;
    Q_EMIT formChanged();
}

void CreateResidentSheet::loadUnits()
{
    loadUnitsTask();
}

QCoro::Task<> CreateResidentSheet::loadUnitsTask()
{
    // The token from beginLoad is checked after the await, and endLoad runs on both paths that get
    // past that check.
    auto alive = beginLoad();
    try {
        QList<UnitRef> units = co_await UnitRef::fetch(api(), m_buildingId, this);
        if (!alive)
            co_return;
        m_units = std::move(units);
        Q_EMIT unitsChanged();
        // Set after unitsChanged so the index refers to the new rows. A building with no units
        // leaves -1, and submit then refuses.
        setUnitIndex(m_units.isEmpty() ? -1 : 0);
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("CreateResidentSheet.loadUnits failed: ") + errorText(e);
        // On failure the old units are dropped as well, so a unit left over from an earlier load
        // cannot be submitted.
        m_units.clear();
        Q_EMIT unitsChanged();
        setUnitIndex(-1);
        setError(UnitsError);
    }
    endLoad();
}

void CreateResidentSheet::submit()
{
    // Ignored while a request is out, which prevents sending the same resident twice.
    if (sending())
        return;
    if (!namesFilled() || m_unitIndex < 0) {
        setError(MissingFieldsError);
        return;
    }
    const std::optional<QString> phone = storedPhone();
    // An empty optional from storedPhone stops the send with PhoneError before any request is
    // made.
    if (!phone) {
        setError(PhoneError);
        return;
    }
    QJsonObject body = personBody(*phone);
    body.insert(QStringLiteral("type"), Resident::types().at(m_typeIndex));
    body.insert(QStringLiteral("unitId"), m_units.at(m_unitIndex).id);
    // The trimmed email is passed along only for the credentials dialog that may follow.
    submitTask(body, email().trimmed());
}

QCoro::Task<> CreateResidentSheet::submitTask(QJsonObject body, QString email)
{
    auto alive = guard();
    setSending(true);
    clearError();
    const QString path = QStringLiteral("/buildings/%1/residents").arg(m_buildingId);
    try {
        const QJsonValue request(body);
        const QJsonValue answer = co_await api().post(path, request, this);
        if (!alive)
            co_return;
        // The resident exists once the backend said so; a new account comes
        // with its temporary password, an existing one with null.
        const QJsonValue password = answer.toObject().value(QStringLiteral("tempPassword"));
        // The sending flag and finished(true) come before the dialog. An answer without a string
        // password means an existing account, and no dialog opens.
        setSending(false);
        Q_EMIT finished(true);
        if (password.isString())
            showCredentials(email, password.toString());
        co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("CreateResidentSheet.submit failed: ") + errorText(e);
        setError(CreateError);
    }
    // Reached only after a failure, because success has already returned.
    setSending(false);
}

void CreateResidentSheet::showCredentials(const QString &email, const QString &password)
{
    // The password travels only to the dialog, which drops it when it closes.
    context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("ResidentCredentialsDialog")),
                                    {{QStringLiteral("email"), email}, {QStringLiteral("password"), password}},
                                    false);
}
