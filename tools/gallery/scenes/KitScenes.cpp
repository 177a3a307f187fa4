// The kit's sample pages: every component in its states.
#include "scenes/SceneGroups.h"

namespace kavelo::gallery {

QList<Scene> kitScenes()
{
    QList<Scene> scenes;
    for (int page = 0; page < 3; ++page) {
        // Builds three scenes, one for each page 0 to 2. Each uses the same fixed view, gets the
        // page number as both its state and its page property, and has screenClass "-".
        scenes.append(Scene{.name = QStringLiteral("KitSample"),
                            .state = QString::number(page),
                            .folder = QStringLiteral("public"),
                            .view = QUrl(QStringLiteral("qrc:/MobileUi/KitSampleView.qml")),
                            .properties = {{QStringLiteral("page"), page}},
                            .screenClass = QStringLiteral("-")});
    }
    return scenes;
}

} // namespace kavelo::gallery
