/*
 * Collects the scenes of every group into one list. The concatenation order is the order `--list`
 * prints and the order scenes are rendered in, so a new group must be appended here or its scenes
 * never appear.
 */
#include "Scene.h"
#include "scenes/SceneGroups.h"

namespace kavelo::gallery {

// One line per scene group (scenes/*.cpp).
QList<Scene> allScenes()
{
    QList<Scene> scenes;
    scenes += kitScenes();
    scenes += accountScenes();
    scenes += appScenes();
    scenes += shellScenes();
    scenes += peopleScenes();
    scenes += propertyScenes();
    scenes += homeScenes();
    scenes += communicationsScenes();
    scenes += helpScenes();
    scenes += accessScenes();
    scenes += parcelScenes();
    scenes += financeScenes();
    scenes += communityScenes();
    scenes += communityAssemblyScenes();
    scenes += consoleScenes();
    scenes += settingsScenes();
    scenes += storedTextScenes();
    scenes += sheetScenes();
    return scenes;
}

} // namespace kavelo::gallery
