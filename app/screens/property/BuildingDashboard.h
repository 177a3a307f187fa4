#pragma once
#include "models/BuildingStats.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QVariantList>

// The "DASHBOARD" tab of a building: its four counters as stat cards.
class BuildingDashboard : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(QVariantList cards READ cardsVariant NOTIFY statsChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudo cargar el dashboard");

    explicit BuildingDashboard(QObject *parent = nullptr);

    const BuildingStats &stats() const { return m_stats; }
    // "Residentes" (highlighted), "Visitas hoy" (info), "Reclamos
    // abiertos" (warning), "Cuotas pendientes" (danger).
    QVariantList cardsVariant() const;

    // Once, when the tab is shown; and on retry.
    Q_INVOKABLE void load();

Q_SIGNALS:
    void buildingIdChanged();
    void statsChanged();

private:
    QCoro::Task<> loadTask();

    QString m_buildingId;
    BuildingStats m_stats;
};
