#pragma once
#include "models/community/CommonArea.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// The "ÁREAS COMUNES" tab: the building's bookable areas, created and edited
// through AreaFormSheet and deleted at once.
class AreasTab : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QVariantList areas READ areasVariant NOTIFY areasChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY areasChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar las áreas comunes");
    static inline const QString DeleteError = QStringLiteral("No se pudo eliminar (puede tener reservas asociadas)");

    explicit AreasTab(QObject *parent = nullptr);

    const QList<CommonArea> &areas() const { return m_areas; }
    QVariantList areasVariant() const;
    bool empty() const { return m_areas.isEmpty(); }

    Q_INVOKABLE void load();
    // The floating "+": the form for a new area; reloads when it closes with success.
    Q_INVOKABLE void create();
    // The edit icon: the form filled with the area.
    Q_INVOKABLE void edit(const QString &areaId);
    // The delete icon: deletes at once, then reloads.
    Q_INVOKABLE void remove(const QString &areaId);

Q_SIGNALS:
    void buildingIdChanged();
    void areasChanged();

private:
    QCoro::Task<> loadTask();
    QCoro::Task<> removeTask(QString areaId);
    void openForm(const QVariant &area);

    QString m_buildingId;
    QList<CommonArea> m_areas;
};
