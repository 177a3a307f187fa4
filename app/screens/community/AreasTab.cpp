/*
 * Lists a building's common areas and drives their creation, editing and deletion. load fetches
 * the list, and create and edit open AreaFormSheetView with the building id and the area. A
 * successful close of that sheet and a successful delete both trigger a fresh load, so the list
 * always comes from the backend.
 */
#include "screens/community/AreasTab.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"

#include <QDebug>

AreasTab::AreasTab(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList AreasTab::areasVariant() const
{
    return toVariantList(m_areas);
}

void AreasTab::load()
{
    loadTask();
}

QCoro::Task<> AreasTab::loadTask()
{
    return loadGet(
        QStringLiteral("/buildings/%1/bookings/areas").arg(m_buildingId), {},
        [this](QJsonValue json) {
            // The answer's "areas" array is decoded as a whole and replaces the previous list.
            m_areas = json::decodeList<CommonArea>(json::array(json, "areas"));
            Q_EMIT areasChanged();
        },
        LoadError);
}

void AreasTab::create()
{
    openForm(QVariant());
}

void AreasTab::edit(const QString &areaId)
{
    // An id that is not in the loaded list opens nothing.
    for (const CommonArea &a : m_areas) {
        if (a.id == areaId) {
            openForm(QVariant::fromValue(a));
            return;
        }
    }
}

void AreasTab::openForm(const QVariant &area)
{
    SheetRequest *sheet = context().navigator().openSheet(
        Navigator::viewUrl(QStringLiteral("AreaFormSheetView")),
        {{QStringLiteral("buildingId"), m_buildingId}, {QStringLiteral("area"), area}});
    // A sheet closed without success leaves the list as it is.
    connect(sheet, &SheetRequest::finished, this, [this](bool success) {
        if (success)
            load();
    });
}

void AreasTab::remove(const QString &areaId)
{
    removeTask(areaId);
}

QCoro::Task<> AreasTab::removeTask(QString areaId)
{
    auto alive = guard();
    const QString path = QStringLiteral("/buildings/%1/bookings/areas/%2").arg(m_buildingId, areaId);
    try {
        co_await api().del(path, this);
        if (!alive)
            co_return;
        load();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AreasTab: DELETE ") + path + QStringLiteral(" failed: ") + errorText(e);
        // A failed delete keeps the current list and only reports DeleteError through message.
        Q_EMIT message(DeleteError);
    }
}
