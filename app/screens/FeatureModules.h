#pragma once
#include <QString>
#include <QStringList>

// Where the App's views live: the start module `Kavelo` (qrc:/Kavelo/) and
// one module per feature folder, `Kavelo.<Folder>` (qrc:/Kavelo/<Folder>/).
// This code links every feature module's type registration, so a program
// that finds a view can load it.
namespace FeatureModules {

// The feature modules' folder names ("Access", "Finance", ...).
const QStringList &folders();

// The resource folder of the view file `name` (without ".qml"):
// ":/Kavelo/" or ":/Kavelo/<Folder>/"; empty when no module has it.
QString folderOf(const QString &name);

} // namespace FeatureModules
