/*
 * Derives the shared store's paths: the store is the group name plus ".ini" in a folder. The
 * reload stamp is worked back from a store path.
 */
#include "AppGroupStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace AppGroupStore {

QString defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString storePath(const QString &group, const QString &directory)
{
    const QString dir = directory.isEmpty() ? defaultDirectory() : directory;
    return QDir(dir).filePath(group + QStringLiteral(".ini"));
}

QString reloadStampPath(const QString &storeFile, const QString &kind)
{
    const QFileInfo info(storeFile);
    // The stamp is named after the group, which is the store's name without ".ini".
    const QString group = info.fileName().endsWith(QStringLiteral(".ini"))
                              ? info.fileName().chopped(4)
                              : info.fileName();
    // Example: "/data/g.ini" with kind "k" gives "/data/g.reload-k"; a store named "g" without
    // ".ini" gives the same stamp.
    return info.dir().filePath(group + QStringLiteral(".reload-") + kind);
}

} // namespace AppGroupStore
