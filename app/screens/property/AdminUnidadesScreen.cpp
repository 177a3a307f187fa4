/*
 * Keeps one building's towers, floors and units, a tower filter, and the create and delete
 * actions. loadTask fetches the three lists together, replaces all of them at once, re-resolves
 * the filter tower and emits structureChanged, which every list and chip property is notified by.
 * Each create or delete goes under /buildings/{id}/ and calls load on success, so the lists always
 * come back from the server; a failure only emits message with its text. Floors are added through
 * AddFloorSheet, which calls back createFloor; units are added through CreateUnitSheet, which
 * triggers a reload on success.
 */
#include "screens/property/AdminUnidadesScreen.h"

#include "core/VariantList.h"
#include "AppContext.h"
#include "core/Json.h"
#include "models/ChipOption.h"
#include "core/ErrorText.h"
#include "screens/Navigator.h"
#include "screens/property/WholeNumber.h"
#include "session/ApiClient.h"
#include "session/ParallelGet.h"

#include <QDebug>
#include <QUrlQuery>

AdminUnidadesScreen::AdminUnidadesScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QString AdminUnidadesScreen::path(const QString &tail) const
{
    // Building "b1" with tail "towers/t9" gives "/buildings/b1/towers/t9".
    return QStringLiteral("/buildings/%1/%2").arg(m_buildingId, tail);
}

QList<Unit> AdminUnidadesScreen::filterByTower(const QList<Unit> &units, const std::optional<QString> &towerName)
{
    // Without a filter the input comes back unchanged.
    if (!towerName)
        return units;
    QList<Unit> out;
    for (const Unit &u : units) {
        // Matching is by tower name, not id, so units with no tower name are left out whenever a
        // filter is set.
        if (u.towerName && *u.towerName == *towerName)
            out.append(u);
    }
    return out;
}

QList<Unit> AdminUnidadesScreen::visibleUnits() const
{
    // Passes the filter tower's name as stored in m_filter, which loadTask refreshes from each new
    // tower list.
    return filterByTower(m_units, m_filter ? std::optional<QString>(m_filter->name) : std::nullopt);
}

QVariantList AdminUnidadesScreen::towersVariant() const
{
    return toVariantList(m_towers);
}

QVariantList AdminUnidadesScreen::floorsVariant() const
{
    return toVariantList(m_floors);
}

QVariantList AdminUnidadesScreen::towerChips() const
{
    QList<ChipOption> chips;
    for (const Tower &t : m_towers)
        chips.append({t.id, t.chipLabel(), m_filter && m_filter->id == t.id});
    return toVariantList(chips);
}

QVariantList AdminUnidadesScreen::floorChips() const
{
    QList<ChipOption> chips;
    // Floor chips are never selected; floors do not filter units.
    for (const Floor &f : m_floors)
        chips.append({f.id, f.chipLabel(), false});
    return toVariantList(chips);
}

QVariantList AdminUnidadesScreen::visibleUnitsVariant() const
{
    return toVariantList(visibleUnits());
}

QJsonObject AdminUnidadesScreen::floorBody(const QString &numberText, const QString &towerId)
{
    QJsonObject body;
    // The key is always present; the text goes through wholeNumberOrNull.
    body.insert(QStringLiteral("number"), wholeNumberOrNull(numberText));
    // An empty id from AddFloorSheet means no tower, so the key is omitted.
    if (!towerId.isEmpty())
        body.insert(QStringLiteral("towerId"), towerId);
    return body;
}

void AdminUnidadesScreen::load()
{
    loadTask();
}

QCoro::Task<> AdminUnidadesScreen::loadTask()
{
    QUrlQuery unitsQuery;
    // The units request asks for a limit of 200.
    unitsQuery.addQueryItem(QStringLiteral("limit"), QStringLiteral("200"));
    // The three requests run side by side; all must succeed.
    const QList<GetRequest> requests{
        {path(QStringLiteral("towers")), {}}, {path(QStringLiteral("floors")), {}}, {path(QStringLiteral("units")), unitsQuery}};
    // The callback reads the answers by position, so the request order must stay towers, floors,
    // units.
    return loadLatest([this, requests] { return getAll(api(), requests, this); },
                      [this](QList<QJsonValue> answers) {
                          QList<Tower> towers = json::decodeList<Tower>(json::array(answers.at(0), "towers"));
                          QList<Floor> floors = json::decodeList<Floor>(json::array(answers.at(1), "floors"));
                          QList<Unit> units = json::decodeList<Unit>(json::object(answers.at(2), "units"));
                          // All three lists are replaced before the single structureChanged.
                          m_towers = std::move(towers);
                          m_floors = std::move(floors);
                          m_units = std::move(units);
                          // A filter tower that has gone (deleted elsewhere) no
                          // longer filters; one that stays keeps its current name.
                          if (m_filter) {
                              // Example: filter on tower "t2" named "Torre B"; if "t2" is missing
                              // after the reload the filter resets to "Todas", and if it is now
                              // named "Torre Sur" m_filter takes that name so filterByTower
                              // matches by it.
                              const auto it = std::find_if(m_towers.cbegin(), m_towers.cend(),
                                                           [&](const Tower &t) { return t.id == m_filter->id; });
                              if (it == m_towers.cend())
                                  m_filter.reset();
                              else
                                  m_filter = *it;
                          }
                          Q_EMIT structureChanged();
                      },
                      LoadError);
}

void AdminUnidadesScreen::selectTower(const QString &towerId)
{
    const auto it =
        std::find_if(m_towers.cbegin(), m_towers.cend(), [&](const Tower &t) { return t.id == towerId; });
    if (it == m_towers.cend())
        return;
    // Stores a copy, so the filter keeps this id and name until the next load refreshes them.
    m_filter = *it;
    Q_EMIT structureChanged();
}

void AdminUnidadesScreen::clearFilter()
{
    // No signal when there is no filter to clear.
    if (!m_filter)
        return;
    m_filter.reset();
    Q_EMIT structureChanged();
}

void AdminUnidadesScreen::setTowerPromptOpen(bool open)
{
    if (m_towerPromptOpen == open)
        return;
    m_towerPromptOpen = open;
    Q_EMIT towerPromptOpenChanged();
}

void AdminUnidadesScreen::addTower()
{
    setTowerPromptOpen(true);
}

void AdminUnidadesScreen::closeTowerPrompt(const QString &text)
{
    // The prompt closes first in every case; a cancelled prompt passes "", which createTower
    // drops, so nothing is posted.
    setTowerPromptOpen(false);
    createTower(text);
}

void AdminUnidadesScreen::createTower(const QString &name)
{
    const QString trimmed = name.trimmed();
    // A name of only spaces is dropped without a request.
    if (trimmed.isEmpty())
        return;
    QJsonObject body;
    body.insert(QStringLiteral("name"), trimmed);
    createTask(path(QStringLiteral("towers")), body, TowerCreateError);
}

void AdminUnidadesScreen::addFloor()
{
    // Passes the current tower list and this screen as opener, so the sheet can call createFloor;
    // the reload then comes from createTask, not from the sheet's close.
    context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("AddFloorSheetView")),
                                    {{QStringLiteral("towers"), towersVariant()},
                                     {QStringLiteral("opener"), QVariant::fromValue(this)}});
}

void AdminUnidadesScreen::createFloor(const QString &numberText, const QString &towerId)
{
    createTask(path(QStringLiteral("floors")), floorBody(numberText, towerId), FloorCreateError);
}

void AdminUnidadesScreen::addUnit()
{
    // Units need a floor, so without floors only the message is shown and no sheet opens.
    if (m_floors.isEmpty()) {
        Q_EMIT message(NoFloorsMessage);
        return;
    }
    SheetRequest *sheet = context().navigator().openSheet(
        Navigator::viewUrl(QStringLiteral("CreateUnitSheetView")),
        {{QStringLiteral("buildingId"), m_buildingId}, {QStringLiteral("floors"), floorsVariant()}});
    // Reloads only when the sheet closes with success.
    connect(sheet, &SheetRequest::finished, this, [this](bool success) {
        if (success)
            load();
    });
}

QCoro::Task<> AdminUnidadesScreen::createTask(QString path, QJsonObject body, QString failure)
{
    // After the await, a false alive stops both the reload and the message.
    auto alive = guard();
    try {
        co_await api().post(path, body, this);
        if (!alive)
            co_return;
        // Success reloads all three lists instead of inserting the new item locally.
        load();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AdminUnidadesScreen: POST %1 failed: ").arg(path) + errorText(e);
        // On failure the lists stay as they were; only the text is shown.
        Q_EMIT message(failure);
    }
}

void AdminUnidadesScreen::deleteTower(const QString &towerId)
{
    // Only tower deletion passes its id, so a filter on that tower can be dropped.
    deleteTask(path(QStringLiteral("towers/") + towerId), TowerDeleteError, towerId);
}

void AdminUnidadesScreen::deleteFloor(const QString &floorId)
{
    deleteTask(path(QStringLiteral("floors/") + floorId), FloorDeleteError, {});
}

void AdminUnidadesScreen::deleteUnit(const QString &unitId)
{
    deleteTask(path(QStringLiteral("units/") + unitId), UnitDeleteError, {});
}

QCoro::Task<> AdminUnidadesScreen::deleteTask(QString path, QString failure, QString clearsFilterOf)
{
    auto alive = guard();
    try {
        co_await api().del(path, this);
        if (!alive)
            co_return;
        // Drops the filter at once, before the reload finishes, so the units stop being filtered
        // by a tower that is gone.
        if (!clearsFilterOf.isEmpty() && m_filter && m_filter->id == clearsFilterOf) {
            m_filter.reset();
            Q_EMIT structureChanged();
        }
        load();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AdminUnidadesScreen: DELETE %1 failed: ").arg(path) + errorText(e);
        Q_EMIT message(failure);
    }
}
