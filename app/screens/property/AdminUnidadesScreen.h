#pragma once
#include "models/property/Floor.h"
#include "models/property/Tower.h"
#include "models/property/Unit.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QVariantList>
#include <optional>

// Towers, floors and units of one building (the "UNIDADES" tab): tower and
// floor chips with their delete marks, the tower filter, the unit cards,
// and the ways to add each of them.
class AdminUnidadesScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QVariantList towers READ towersVariant NOTIFY structureChanged)
    Q_PROPERTY(QVariantList floors READ floorsVariant NOTIFY structureChanged)
    // ChipOption per tower (value = id), selected when it is the filter.
    Q_PROPERTY(QVariantList towerChips READ towerChips NOTIFY structureChanged)
    // ChipOption per floor (value = id).
    Q_PROPERTY(QVariantList floorChips READ floorChips NOTIFY structureChanged)
    // "Todas": no tower filter.
    Q_PROPERTY(bool allTowers READ allTowers NOTIFY structureChanged)
    Q_PROPERTY(QString filterTowerId READ filterTowerId NOTIFY structureChanged)
    // The units the filter lets through, as Unit values.
    Q_PROPERTY(QVariantList units READ visibleUnitsVariant NOTIFY structureChanged)
    Q_PROPERTY(bool hasTowers READ hasTowers NOTIFY structureChanged)
    Q_PROPERTY(bool hasFloors READ hasFloors NOTIFY structureChanged)
    Q_PROPERTY(bool unitsEmpty READ unitsEmpty NOTIFY structureChanged)
    // The "Nueva torre" prompt is open.
    Q_PROPERTY(bool towerPromptOpen READ towerPromptOpen NOTIFY towerPromptOpenChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar las unidades");
    static inline const QString TowerCreateError = QStringLiteral("No se pudo crear la torre");
    static inline const QString FloorCreateError =
        QStringLiteral("No se pudo crear el piso (puede que ya exista ese número)");
    static inline const QString TowerDeleteError =
        QStringLiteral("No se pudo eliminar (la torre tiene unidades asignadas)");
    static inline const QString FloorDeleteError =
        QStringLiteral("No se pudo eliminar (el piso tiene unidades asignadas)");
    static inline const QString UnitDeleteError =
        QStringLiteral("No se pudo eliminar (la unidad tiene residentes activos)");
    static inline const QString NoFloorsMessage = QStringLiteral("Primero crea al menos un piso");

    explicit AdminUnidadesScreen(QObject *parent = nullptr);

    const QList<Tower> &towers() const { return m_towers; }
    const QList<Floor> &floors() const { return m_floors; }
    const QList<Unit> &allUnits() const { return m_units; }
    // With a tower filter, the units whose tower has the filter tower's
    // name; without one, every unit.
    QList<Unit> visibleUnits() const;
    static QList<Unit> filterByTower(const QList<Unit> &units, const std::optional<QString> &towerName);

    QVariantList towersVariant() const;
    QVariantList floorsVariant() const;
    QVariantList towerChips() const;
    QVariantList floorChips() const;
    QVariantList visibleUnitsVariant() const;
    bool allTowers() const { return !m_filter.has_value(); }
    QString filterTowerId() const { return m_filter ? m_filter->id : QString(); }
    bool hasTowers() const { return !m_towers.isEmpty(); }
    bool hasFloors() const { return !m_floors.isEmpty(); }
    bool unitsEmpty() const { return visibleUnits().isEmpty(); }
    bool towerPromptOpen() const { return m_towerPromptOpen; }

    // The floor body: "number" the text as a whole number or null, "towerId"
    // only when a tower was chosen.
    static QJsonObject floorBody(const QString &numberText, const QString &towerId);

    // At open, on pull-to-refresh, on retry and after every change.
    Q_INVOKABLE void load();
    // A tower chip: filter by it; an unknown id is ignored.
    Q_INVOKABLE void selectTower(const QString &towerId);
    // "Todas".
    Q_INVOKABLE void clearFilter();

    // "Agregar" of "TORRES": opens the tower prompt.
    Q_INVOKABLE void addTower();
    // The prompt closed with its text ("" when cancelled); a text that is
    // not empty once trimmed becomes a new tower.
    Q_INVOKABLE void closeTowerPrompt(const QString &text);
    Q_INVOKABLE void createTower(const QString &name);
    // "Agregar" of "PISOS": AddFloorSheet, which hands its result to
    // createFloor().
    Q_INVOKABLE void addFloor();
    Q_INVOKABLE void createFloor(const QString &numberText, const QString &towerId);
    // The floating button: CreateUnitSheet, or a message when there is no
    // floor yet.
    Q_INVOKABLE void addUnit();

    Q_INVOKABLE void deleteTower(const QString &towerId);
    Q_INVOKABLE void deleteFloor(const QString &floorId);
    Q_INVOKABLE void deleteUnit(const QString &unitId);

Q_SIGNALS:
    void buildingIdChanged();
    void structureChanged();
    void towerPromptOpenChanged();

private:
    QCoro::Task<> loadTask();
    QCoro::Task<> createTask(QString path, QJsonObject body, QString failure);
    QCoro::Task<> deleteTask(QString path, QString failure, QString clearsFilterOf);
    QString path(const QString &tail) const;
    void setTowerPromptOpen(bool open);

    QString m_buildingId;
    QList<Tower> m_towers;
    QList<Floor> m_floors;
    QList<Unit> m_units;
    std::optional<Tower> m_filter; // the tower whose units are shown
    bool m_towerPromptOpen = false;
};
