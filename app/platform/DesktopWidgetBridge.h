#pragma once
#include "platform/WidgetBridge.h"

#include <QString>
#include <memory>

class QSettings;

// The desktop widget bridge. The group's store is an INI file named after the
// group in the generic data folder, holding every value as a plain string
// under a flat key; a reload request rewrites "<group>.reload-<kind>" next to
// it, which the widget host watches.
class DesktopWidgetBridge final : public WidgetBridge
{
public:
    // directory: where the group stores live; empty means the generic data folder.
    explicit DesktopWidgetBridge(QString directory = {});
    ~DesktopWidgetBridge() override;

    QCoro::Task<> setAppGroup(QString groupId) override;
    QCoro::Task<> saveText(QString key, QString value) override;
    QCoro::Task<> reloadTimelines(QString kind, QString androidReceiver) override;

    // The store file of the selected group; empty before setAppGroup.
    QString storeFile() const;

private:
    QString m_directory;
    std::unique_ptr<QSettings> m_store;
    quint64 m_reloads = 0;
};
