/*
 * Test widget bridge that records saves, reloads and their order in events. While holding is on,
 * each save suspends at a Gate until releaseSave or releaseAllSaves resumes it, so tests decide
 * when concurrent saves finish.
 */
#include "platform/MemoryWidgetBridge.h"

#include <stdexcept>

// Suspends a held save until releaseSave resumes it.
struct MemoryWidgetBridge::Gate
{
    MemoryWidgetBridge *bridge;
    QString key;
    bool await_ready() const noexcept { return false; }
    // Parks the handle under its key; several saves of one key can wait side by side.
    void await_suspend(std::coroutine_handle<> handle) { bridge->m_pending.insert(key, handle); }
    void await_resume() const noexcept {}
};

QCoro::Task<> MemoryWidgetBridge::setAppGroup(QString groupId)
{
    if (m_failGroup)
        throw std::runtime_error("application group unavailable");
    m_group = groupId;
    co_return;
}

QCoro::Task<> MemoryWidgetBridge::saveText(QString key, QString value)
{
    // Recorded before any hold or failure, so tests also see saves that started but never
    // finished.
    m_started << key;
    if (m_hold)
        co_await Gate{this, key};
    if (m_failingKeys.contains(key))
        throw std::runtime_error("cannot save " + key.toStdString());
    m_store.insert(key, value);
    m_events << QStringLiteral("save:") + key;
}

QCoro::Task<> MemoryWidgetBridge::reloadTimelines(QString kind, QString androidReceiver)
{
    if (m_failReload)
        throw std::runtime_error("reload refused");
    m_reloads.append({kind, androidReceiver});
    m_events << QStringLiteral("reload:") + kind;
    co_return;
}

void MemoryWidgetBridge::releaseSave(const QString &key)
{
    // The handles are copied and the key removed before resuming, so a save held during these
    // resumes waits for a later release.
    const QList<std::coroutine_handle<>> handles = m_pending.values(key);
    m_pending.remove(key);
    for (std::coroutine_handle<> handle : handles)
        handle.resume();
}

void MemoryWidgetBridge::releaseAllSaves()
{
    const QStringList keys = m_pending.uniqueKeys();
    for (const QString &key : keys)
        releaseSave(key);
}
