#pragma once
// Renders scenes to PNG files against one kavelo-server started for the run.
#include "Scene.h"

#include <QString>

#include <memory>

namespace kavelo::test {
class KaveloServerProcess;
}

namespace kavelo::gallery {

class GalleryRunner
{
public:
    // serverProgram: the kavelo-server to start; outDir: where the role
    // folders are written.
    GalleryRunner(QString serverProgram, QString outDir);
    ~GalleryRunner();

    // Starts the server; false (and a line on stderr) when it does not come up.
    bool start();
    // Renders one scene in light and dark; false (and a line on stderr) on failure.
    bool render(const Scene &scene);

private:
    bool renderScene(const Scene &scene);
    bool renderPicture(PictureStep picture, SceneEnv *env, const QString &stem);
    bool writeImage(const QImage &image, const QString &path);

    QString m_serverProgram;
    QString m_outDir;
    std::unique_ptr<kavelo::test::KaveloServerProcess> m_server;
};

} // namespace kavelo::gallery
