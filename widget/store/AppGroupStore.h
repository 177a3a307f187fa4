#pragma once
#include <QString>

// Where the application-group store shared by the App and the widget lives on
// the desktop: an INI file named after the group in the generic data folder,
// with one reload stamp per widget kind next to it. The App's widget bridge
// writes these files and the widget host reads and watches them, so both
// sides take the paths from here.
namespace AppGroupStore {

// The group the App and the widget share.
inline constexpr char16_t groupId[] = u"group.app.kavelo.kaveloApp";

// The folder that holds the group stores: QStandardPaths::GenericDataLocation.
QString defaultDirectory();

// "<directory>/<group>.ini"; directory empty means defaultDirectory().
QString storePath(const QString &group, const QString &directory = {});

// The file whose change asks the widget host to reload the timelines of one
// widget kind: "<store folder>/<group>.reload-<kind>", next to the store.
QString reloadStampPath(const QString &storeFile, const QString &kind);

} // namespace AppGroupStore
