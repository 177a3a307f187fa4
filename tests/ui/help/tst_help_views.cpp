// The help views load offscreen, in light and dark, without a QML warning:
// the FAQ opens one answer at a time and searches on "Buscar"; "Novedades"
// shows the featured release open; the update sheet and the guide react to
// their buttons. KAVELO_RENDER_DIR=<folder> also writes each view as PNGs.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "KavTheme.h"
#include "screens/help/ChangelogScreen.h"
#include "screens/help/FaqScreen.h"
#include "screens/help/OnboardingGuideSheet.h"
#include "screens/help/UpdateSheet.h"

#include <QSignalSpy>

using namespace kavelo::test;

// One server per class. Every slot signs in as the resident.
class TestHelpViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    std::unique_ptr<UiHarness> resident()
    {
        return signedInHarness(m_server->baseUrl(), QStringLiteral("residente@torres-del-sol.pe"));
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init()
    {
        // Any warning fails the current slot, and each slot starts in the light theme.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        KavTheme::instance()->setDark(false);
    }

    void cleanupTestCase() { m_server.reset(); }

    void faq()
    {
        auto ui = resident();
        QVERIFY(ui);
        // With the RESIDENT role the FAQ lists resident questions. The test expects the question
        // about building-wide vehicles to be absent.
        QVERIFY(ui->loadView(QStringLiteral("FaqScreenView"), {{"role", "RESIDENT"}}));
        auto *screen = logicOf<FaqScreen>(*ui);
        QVERIFY(screen);
        const QString question = QStringLiteral("¿Cómo registro un vehículo?");
        QVERIFY(ui->waitForName(question));
        QVERIFY(!ui->findByName(QStringLiteral("¿Cómo consulto los vehículos registrados en el edificio?")));
        QVERIFY(ui->tapName(question));
        // Tapping a question opens the item whose key is built from its category and its question
        // text.
        QTRY_COMPARE(screen->openItem(), FaqScreen::itemKey(QStringLiteral("Vehículos"), question));
        showBothThemes(*ui, QStringLiteral("FaqScreen"));

        QVERIFY(ui->typeIntoName(QStringLiteral("Busca por palabra clave..."), QStringLiteral("piscina climatizada")));
        QVERIFY(!screen->empty()); // typing alone does not filter
        // The filter runs only on "Buscar". With a phrase that matches nothing, the empty state
        // shows.
        QVERIFY(ui->tapName(QStringLiteral("Buscar")));
        QVERIFY(ui->waitForName(QStringLiteral("Sin resultados. Prueba con otra palabra clave.")));
    }

    void changelog()
    {
        auto ui = resident();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("ChangelogScreenView")));
        // The changelog lists the featured release first.
        QVERIFY(ui->waitForName(QStringLiteral("v1.0.0")));
        // The featured release starts open, the others closed.
        QVERIFY(ui->findByName(QStringLiteral("Widget de inicio")));
        QVERIFY(!ui->findByName(QStringLiteral("Fotos de reclamos")));
        QVERIFY(ui->waitForName(QStringLiteral("v0.8.0"))); // the second card may come a frame later
        // Tapping a closed release's header opens it, showing its items and their type label.
        QVERIFY(ui->tapName(QStringLiteral("v0.8.0")));
        QVERIFY(ui->waitForName(QStringLiteral("Fotos de reclamos")));
        QVERIFY(ui->findByName(QStringLiteral("⚙ Mejora")));
        showBothThemes(*ui, QStringLiteral("ChangelogScreen"));
    }

    void forcedUpdateSheet()
    {
        auto ui = resident();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("UpdateSheetView"),
                             {{"version", "2.0.0"}, {"buildNumber", 58}, {"iosUrl", "https://apps.example/k"},
                              {"androidUrl", "https://play.example/k"}, {"releaseNotes", "Corrige errores."},
                              {"forceUpdate", true}}));
        auto *sheet = logicOf<UpdateSheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->waitForName(QStringLiteral("Nueva versión disponible")));
        QVERIFY(ui->findByName(QStringLiteral("v2.0.0")));
        QVERIFY(!ui->findByName(QStringLiteral("Más tarde")));
        // Tapping update on a forced sheet must not finish it. The test waits 100 ms and then
        // expects no finished signal.
        QSignalSpy done(sheet, &ScreenBase::finished);
        QVERIFY(ui->tapName(QStringLiteral("Actualizar ahora")));
        QTest::qWait(100);
        QCOMPARE(done.count(), 0);
        showBothThemes(*ui, QStringLiteral("UpdateSheet-forced"));
    }

    void guide()
    {
        auto ui = resident();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("OnboardingGuideSheetView")));
        auto *guide = logicOf<OnboardingGuideSheet>(*ui);
        QVERIFY(guide);
        QVERIFY(ui->waitForName(QStringLiteral("Tu edificio en tu bolsillo")));
        QVERIFY(ui->findByName(QStringLiteral("Saltar")));
        showBothThemes(*ui, QStringLiteral("OnboardingGuideSheet-first"));
        QVERIFY(ui->tapName(QStringLiteral("Siguiente →")));
        // Each button moves the guide's current page by one, forward or back.
        QTRY_COMPARE(guide->current(), 1);
        QVERIFY(ui->waitForName(QStringLiteral("Atrás")));
        QVERIFY(ui->tapName(QStringLiteral("Atrás")));
        QTRY_COMPARE(guide->current(), 0);
        // Advances through the class until the last page, so that "Comenzar" appears whatever the
        // page count.
        while (!guide->last())
            guide->next();
        QSignalSpy done(guide, &ScreenBase::finished);
        QVERIFY(ui->waitForName(QStringLiteral("Comenzar")));
        QVERIFY(ui->tapName(QStringLiteral("Comenzar")));
        // Tapping "Comenzar" must emit finished exactly once, and before tapName returns, since
        // the count is compared with no wait.
        QCOMPARE(done.count(), 1);
    }
};

// The generated .moc must be included, because the Q_OBJECT class lives in this .cpp file.
KAVELO_TEST_MAIN(TestHelpViews)
#include "tst_help_views.moc"
