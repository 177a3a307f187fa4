/*
 * Keeps widget data for the desktop. setAppGroup must run first: it creates the group's folder and
 * opens an INI QSettings store. saveText writes through that store, and reloadTimelines uses the
 * store's file name to place its stamp file. Every failure is thrown as a std::runtime_error built
 * by failure(), carrying the text for the caller.
 */
#include "platform/DesktopWidgetBridge.h"

#include "AppGroupStore.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <stdexcept>

namespace {

std::runtime_error failure(const QString &what)
{
    return std::runtime_error(what.toStdString());
}

} // namespace

DesktopWidgetBridge::DesktopWidgetBridge(QString directory)
    : m_directory(std::move(directory))
{
}

DesktopWidgetBridge::~DesktopWidgetBridge() = default;

QString DesktopWidgetBridge::storeFile() const
{
    return m_store ? m_store->fileName() : QString();
}

QCoro::Task<> DesktopWidgetBridge::setAppGroup(QString groupId)
{
    // Rejects an empty name, a name with either kind of slash, or one starting with a dot (e.g.
    // "a/b" or "..x") before it becomes part of a path.
    if (groupId.isEmpty() || groupId.contains(u'/') || groupId.contains(u'\\') || groupId.startsWith(u'.'))
        throw failure(QStringLiteral("invalid application group \"%1\"").arg(groupId));
    const QString file = AppGroupStore::storePath(groupId, m_directory);
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        throw failure(QStringLiteral("cannot create %1").arg(QFileInfo(file).absolutePath()));
    // Replaces any store from an earlier call, so later saves go to the newly selected group.
    m_store = std::make_unique<QSettings>(file, QSettings::IniFormat);
    co_return;
}

QCoro::Task<> DesktopWidgetBridge::saveText(QString key, QString value)
{
    if (!m_store)
        throw failure(QStringLiteral("no application group selected"));
    m_store->setValue(key, value);
    // Written through at once, so the widget host sees every value.
    m_store->sync();
    // sync() reports a failed write only through status(), so the status is checked after each
    // save.
    if (m_store->status() != QSettings::NoError)
        throw failure(QStringLiteral("cannot write %1").arg(m_store->fileName()));
    co_return;
}

QCoro::Task<> DesktopWidgetBridge::reloadTimelines(QString kind, QString androidReceiver)
{
    if (!m_store)
        throw failure(QStringLiteral("no application group selected"));
    if (kind.isEmpty() || kind.contains(u'/') || kind.contains(u'\\'))
        throw failure(QStringLiteral("invalid widget kind \"%1\"").arg(kind));

    // A fresh content on every request, so a watcher always sees a change.
    const QString stamp = QStringLiteral("%1 %2 %3\n")
                              .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs))
                              .arg(++m_reloads)
                              .arg(androidReceiver);
    // QSaveFile writes to a temporary file and replaces the stamp only on commit, so the watched
    // file is never seen half written. The counter keeps two requests in the same millisecond
    // apart.
    QSaveFile file(AppGroupStore::reloadStampPath(m_store->fileName(), kind));
    if (!file.open(QIODevice::WriteOnly) || file.write(stamp.toUtf8()) < 0 || !file.commit())
        throw failure(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
    co_return;
}
