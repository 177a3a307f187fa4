#pragma once
// The scene groups, one per file in this folder.
#include "Scene.h"

namespace kavelo::gallery {

QList<Scene> kitScenes();
QList<Scene> signInScenes();
QList<Scene> appScenes();
QList<Scene> shellScenes();
QList<Scene> peopleScenes();
QList<Scene> structureScenes();
QList<Scene> dashboardScenes();

} // namespace kavelo::gallery
