/*
 * Loads the devices plugin once, trying a folder beside the executable and then an install folder,
 * and keeps the first instance that implements DeviceBackend. When both fail, it logs each
 * loader's error and remembers null.
 */
#include "platform/DeviceLoader.h"

#include "platform/DeviceBackend.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPluginLoader>

DeviceBackend *DeviceLoader::backend()
{
    // A function-local static: the lambda runs only on the first call, and its result, null
    // included, is returned from then on without retrying.
    static DeviceBackend *const loaded = []() -> DeviceBackend * {
        // Beside the executable in a build folder; under lib/kavelo once
        // installed (/usr/bin/kavelo, /usr/lib/kavelo/kavelo-devices.so).
        const QString dir = QCoreApplication::applicationDirPath();
        QString errors;
        for (const QString &path : {dir + QStringLiteral("/kavelo-devices"),
                                    dir + QStringLiteral("/../lib/kavelo/kavelo-devices")}) {
            QPluginLoader loader(path);
            if (auto *backend = qobject_cast<DeviceBackend *>(loader.instance()))
                return backend;
            errors += QStringLiteral(" ") + loader.errorString();
        }
        qDebug().noquote() << QStringLiteral("DeviceLoader.backend failed:") + errors;
        return nullptr;
    }();
    return loaded;
}
