#pragma once
#include "core/QmlSingleton.h"
#include "providers/BuildingState.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class ApiClient;

// The building the administrator's building pages work on. Owned by
// AppContext for the App's lifetime; nothing is stored: every opening of the
// administrator's shell loads the list again and selects its first building.
class BuildingNotifier : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    KAVELO_QML_SINGLETON(BuildingNotifier)
    Q_PROPERTY(BuildingState state READ state NOTIFY stateChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar los edificios");

    explicit BuildingNotifier(ApiClient &api, QObject *parent = nullptr);

    BuildingState state() const { return m_state; }

    // Publishes the initial state, then GET /buildings: the options with the
    // first one selected, or the load error. A newer load supersedes an
    // older one still running.
    Q_INVOKABLE void load();
    QCoro::Task<> loadTask();
    // Selects a building of the list.
    Q_INVOKABLE void select(const QString &id);

Q_SIGNALS:
    void changed(const BuildingState &previous);
    void stateChanged();

private:
    void publish(BuildingState next);

    ApiClient &m_api;
    BuildingState m_state;
    quint64 m_generation = 0;
};
