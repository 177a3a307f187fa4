#include "platform/DeviceLoader.h"

#include "platform/DeviceBackend.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPluginLoader>

DeviceBackend *DeviceLoader::backend()
{
    static DeviceBackend *const loaded = []() -> DeviceBackend * {
        QPluginLoader loader(QCoreApplication::applicationDirPath() + QStringLiteral("/kavelo-devices"));
        auto *backend = qobject_cast<DeviceBackend *>(loader.instance());
        if (!backend)
            qDebug().noquote() << QStringLiteral("DeviceLoader.backend failed: ") + loader.errorString();
        return backend;
    }();
    return loaded;
}
