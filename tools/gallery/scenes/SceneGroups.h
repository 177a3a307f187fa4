/*
 * Declares one function per scene group, each building and returning that group's list of scenes,
 * so code that gathers every scene needs only this header; each is defined in its group's own
 * source file.
 */
#pragma once
// The scene groups, one per file in this folder.
#include "Scene.h"

namespace kavelo::gallery {

QList<Scene> kitScenes();
QList<Scene> accountScenes();
QList<Scene> appScenes();
QList<Scene> shellScenes();
QList<Scene> peopleScenes();
QList<Scene> propertyScenes();
QList<Scene> homeScenes();
QList<Scene> communicationsScenes();
QList<Scene> helpScenes();
QList<Scene> accessScenes();
QList<Scene> parcelScenes();
QList<Scene> financeScenes();
QList<Scene> communityScenes();
QList<Scene> communityAssemblyScenes();
QList<Scene> consoleScenes();
QList<Scene> settingsScenes();
QList<Scene> storedTextScenes();
QList<Scene> sheetScenes();

} // namespace kavelo::gallery
