#include "Scene.h"
#include "scenes/SceneGroups.h"

namespace kavelo::gallery {

// One line per scene group (scenes/*.cpp).
QList<Scene> allScenes()
{
    QList<Scene> scenes;
    scenes += kitScenes();
    scenes += signInScenes();
    scenes += appScenes();
    scenes += shellScenes();
    scenes += peopleScenes();
    scenes += structureScenes();
    scenes += dashboardScenes();
    return scenes;
}

} // namespace kavelo::gallery
