#pragma once
#include "models/Building.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// The company's buildings (the "buildings" entry of the admin shell): one
// card per building, the creation sheet, and the building's detail page.
class AdminEdificiosScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList buildings READ buildingsVariant NOTIFY buildingsChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY buildingsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY buildingsChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar los edificios");

    explicit AdminEdificiosScreen(QObject *parent = nullptr);

    const QList<Building> &buildings() const { return m_buildings; }
    QVariantList buildingsVariant() const;
    // "{n} edificios registrados"
    QString subtitle() const;
    bool empty() const { return m_buildings.isEmpty(); }

    // At open, on pull-to-refresh and on retry.
    Q_INVOKABLE void load();
    // The floating "+": CreateBuildingSheet; the list reloads when it
    // closes with success.
    Q_INVOKABLE void create();
    // A card: the building's detail page.
    Q_INVOKABLE void open(const QString &buildingId);

Q_SIGNALS:
    void buildingsChanged();

private:
    QCoro::Task<> loadTask();

    QList<Building> m_buildings;
};
