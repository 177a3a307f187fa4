#pragma once
#include "platform/WidgetBridge.h"

#include <QMap>
#include <QMultiMap>
#include <QSet>
#include <QStringList>
#include <coroutine>

// In-memory widget bridge, for tests. It keeps the store as a map, records
// every operation, and can be told to fail or to hold saves until released.
class MemoryWidgetBridge final : public WidgetBridge
{
public:
    struct Reload
    {
        QString kind;
        QString androidReceiver;
        bool operator==(const Reload &) const = default;
    };

    QCoro::Task<> setAppGroup(QString groupId) override;
    QCoro::Task<> saveText(QString key, QString value) override;
    QCoro::Task<> reloadTimelines(QString kind, QString androidReceiver) override;

    QString appGroup() const { return m_group; }
    const QMap<QString, QString> &store() const { return m_store; }
    // Keys in the order their saves started.
    const QStringList &savesStarted() const { return m_started; }
    const QList<Reload> &reloads() const { return m_reloads; }
    // "save:<key>" and "reload:<kind>" in the order they completed.
    const QStringList &events() const { return m_events; }

    void failGroup(bool fail) { m_failGroup = fail; }
    void failSaveOf(const QString &key) { m_failingKeys.insert(key); }
    void failReload(bool fail) { m_failReload = fail; }

    // While held, saves start but only finish when released; a release
    // finishes them right away, inside the call.
    void holdSaves(bool hold) { m_hold = hold; }
    void releaseSave(const QString &key);
    void releaseAllSaves();
    int pendingSaves() const { return int(m_pending.size()); }

private:
    struct Gate;

    QString m_group;
    QMap<QString, QString> m_store;
    QStringList m_started;
    QList<Reload> m_reloads;
    QStringList m_events;
    QSet<QString> m_failingKeys;
    QMultiMap<QString, std::coroutine_handle<>> m_pending;
    bool m_failGroup = false;
    bool m_failReload = false;
    bool m_hold = false;
};
