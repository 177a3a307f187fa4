/*
 * Checks the new-building form and posts it to /buildings through the shared postAndFinish path.
 * The static body builder works from plain strings, so it can be called without a sheet. Only the
 * name and the address are required.
 */
#include "screens/property/CreateBuildingSheet.h"

#include "core/ErrorText.h"
#include "screens/property/WholeNumber.h"
#include "session/ApiClient.h"

#include <QDebug>

CreateBuildingSheet::CreateBuildingSheet(QObject *parent)
    : ScreenBase(parent)
{
}

QJsonObject CreateBuildingSheet::body(const QString &name, const QString &address, const QString &district,
                                      const QString &city, const QString &totalFloors)
{
    QJsonObject body;
    body.insert(QStringLiteral("name"), name.trimmed());
    body.insert(QStringLiteral("address"), address.trimmed());
    if (const QString d = district.trimmed(); !d.isEmpty())
        body.insert(QStringLiteral("district"), d);
    if (const QString c = city.trimmed(); !c.isEmpty())
        body.insert(QStringLiteral("city"), c);
    // Typed floors that are not a whole number still go out, as null: "3.5" gives null, and " 7 "
    // gives 7.
    if (const QString floors = totalFloors.trimmed(); !floors.isEmpty())
        body.insert(QStringLiteral("totalFloors"), wholeNumberOrNull(floors));
    return body;
}

void CreateBuildingSheet::submit()
{
    if (loading())
        return;
    if (m_name.trimmed().isEmpty() || m_address.trimmed().isEmpty()) {
        setError(MissingFieldsError);
        return;
    }
    postAndFinish(QStringLiteral("/buildings"), body(m_name, m_address, m_district, m_city, m_totalFloors), CreateError);
}

