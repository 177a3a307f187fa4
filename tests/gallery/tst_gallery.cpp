// Runs the real kavelo-gallery program and checks the pictures it writes.
#include "testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Starts the kavelo-gallery program as a separate process and inspects the PNG files it writes to
// a temporary directory.
class TestGallery : public QObject
{
    Q_OBJECT

private:
    // Runs kavelo-gallery with the given arguments; returns its exit code.
    static int runGallery(const QStringList &args, QByteArray *output = nullptr)
    {
        QProcess gallery;
        // Merging stderr into stdout gives one log to print when an expected picture is missing.
        gallery.setProcessChannelMode(QProcess::MergedChannels);
        gallery.start(QStringLiteral(KAVELO_GALLERY_BIN), args);
        // A run that takes longer than four minutes counts as a failure with exit code -1.
        if (!gallery.waitForFinished(240000))
            return -1;
        if (output)
            *output = gallery.readAll();
        // A crash also yields -1, so only a normal exit's code is compared.
        return gallery.exitStatus() == QProcess::NormalExit ? gallery.exitCode() : -1;
    }

private slots:
    void kitPagesInLightAndDark()
    {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QByteArray log;
        // --only limits the run to the KitSample scene, written as
        // public/KitSample-<page>-light.png and -dark.png.
        QCOMPARE(runGallery({QStringLiteral("--out"), out.path(), QStringLiteral("--only"), QStringLiteral("KitSample")},
                            &log),
                 0);

        QList<QImage> lights;
        // Three pages are expected, each rendered at the phone size 390×844 in both modes.
        for (int page = 0; page < 3; ++page) {
            const QString stem = out.filePath(QStringLiteral("public/KitSample-%1").arg(page));
            const QImage light(stem + QStringLiteral("-light.png"));
            const QImage dark(stem + QStringLiteral("-dark.png"));
            QVERIFY2(!light.isNull() && !dark.isNull(), qPrintable(stem + QStringLiteral(" missing\n") + log));
            QCOMPARE(light.size(), QSize(390, 844));
            QCOMPARE(dark.size(), QSize(390, 844));
            QVERIFY2(light != dark, qPrintable(stem + QStringLiteral(": light and dark are the same picture")));
            // Dark mode darkens the page background (top-left corner).
            QVERIFY(qGray(dark.pixel(2, 2)) < qGray(light.pixel(2, 2)));
            lights.append(light);
        }
        // Each page shows its own components.
        QVERIFY(lights[0] != lights[1]);
        QVERIFY(lights[1] != lights[2]);

        // --only renders nothing else: no other scene, no widget cards.
        QVERIFY(!QFileInfo::exists(out.filePath(QStringLiteral("widget"))));
        // The output directory must hold just the public folder, proving no other scene was
        // written.
        QCOMPARE(QDir(out.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("public")});
    }

    void unknownSceneIsAnError()
    {
        QTemporaryDir out;
        // An unknown scene name must end the program with exit code 2.
        QCOMPARE(runGallery({QStringLiteral("--out"), out.path(), QStringLiteral("--only"), QStringLiteral("NoSuchScreen")}),
                 2);
    }
};

KAVELO_TEST_MAIN(TestGallery)
#include "tst_gallery.moc"
