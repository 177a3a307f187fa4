// The news, alert and notification views load offscreen for their role, in
// light and dark, without a QML warning; taps and swipes reach the class.
// KAVELO_RENDER_DIR=<folder> also writes each view as PNGs.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "KavTheme.h"
#include "providers/BuildingNotifier.h"
#include "screens/Navigator.h"
#include "screens/communications/AdminAlertasScreen.h"
#include "screens/communications/AdminNoticiasScreen.h"
#include "screens/communications/CreatePostSheet.h"
#include "screens/communications/DocumentDetailScreen.h"
#include "screens/communications/ResidentDocumentosScreen.h"
#include "screens/communications/ResidentNoticiasScreen.h"
#include "screens/communications/ResidentNotificacionesScreen.h"
#include "screens/communications/SendAlertSheet.h"

#include <QDateTime>
#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

using namespace kavelo::test;

// One server process serves the whole class, and each case signs in through a fresh harness. Qt
// runs these slots in declaration order, and some cases change server data. The publishing case
// writes to a building no other case reads, and the post deletion is placed last.
class TestCommunicationsViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    // This signs in with the admin account. Each case checks the returned pointer before using it.
    std::unique_ptr<UiHarness> admin()
    {
        return signedInHarness(m_server->baseUrl(), QStringLiteral("empresa@torres-del-sol.pe"));
    }
    // The default resident has notifications and documents. The notifications case passes another
    // account whose inbox starts empty.
    std::unique_ptr<UiHarness> resident(const QString &email = QStringLiteral("residente@torres-del-sol.pe"))
    {
        return signedInHarness(m_server->baseUrl(), email);
    }

private slots:
    // The server starts once for all cases. If it is not running, the class fails with the
    // process's own error text.
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    // Before every case, any warning fails the case and the theme returns to light.
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        KavTheme::instance()->setDark(false);
    }

    // Destroying the process object stops the server after the last case.
    void cleanupTestCase() { m_server.reset(); }

    void adminNews()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminNoticiasScreenView"), {{"buildingId", "bld-tds-1"}}));
        // The screen's class is fetched so that later checks can read its state rather than just
        // the rendered text.
        auto *screen = logicOf<AdminNoticiasScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("Pintado de fachada")));
        // The admin list includes the draft post, while residentNews checks that residents do not
        // see it.
        QVERIFY(ui->findByName(QStringLiteral("Asamblea ordinaria (borrador)")));
        showBothThemes(*ui, QStringLiteral("AdminNoticiasScreen"));

        // The spy counts sheet requests; the test checks only that tapping the button emits
        // exactly one.
        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        QVERIFY(ui->tapName(QStringLiteral("Nueva noticia")));
        QCOMPARE(sheets.count(), 1);
    }

    void adminNewsEmpty()
    {
        auto ui = admin();
        QVERIFY(ui);
        // This building has no posts, so the list falls back to its empty-state text.
        QVERIFY(ui->loadView(QStringLiteral("AdminNoticiasScreenView"), {{"buildingId", "bld-tds-3"}}));
        QVERIFY(ui->waitForName(QStringLiteral("Sin noticias. Todavía no hay publicaciones.")));
        showBothThemes(*ui, QStringLiteral("AdminNoticiasScreen-empty"));
    }

    void createPost()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("CreatePostSheetView"), {{"buildingId", "bld-tds-1"}}));
        auto *sheet = logicOf<CreatePostSheet>(*ui);
        QVERIFY(sheet);
        // The three fields of the form and its one button: the cover image is an address.
        QVERIFY(ui->findField(QStringLiteral("URL de imagen (opcional)")));
        // The cover image is typed as an address in the field above, and no upload button is
        // offered.
        QVERIFY(!ui->findByName(QStringLiteral("Subir imagen")));
        QVERIFY(ui->typeIntoName(QStringLiteral("Título"), QStringLiteral("Hola")));
        // Typing into the field must reach the class's title property, not only the text item.
        QCOMPARE(sheet->property("title").toString(), QStringLiteral("Hola"));
        // Only the title is filled, so publishing shows the missing-fields error and sends
        // nothing.
        QVERIFY(ui->tapName(QStringLiteral("Publicar noticia")));
        QVERIFY(ui->waitForName(CreatePostSheet::MissingFieldsError));
        showBothThemes(*ui, QStringLiteral("CreatePostSheet-invalid"));
    }

    void residentNews()
    {
        auto ui = resident();
        QVERIFY(ui);
        // No building id is passed here; the resident's screen resolves its building without one.
        QVERIFY(ui->loadView(QStringLiteral("ResidentNoticiasScreenView")));
        QVERIFY(ui->waitForName(QStringLiteral("Pintado de fachada")));
        QVERIFY(!ui->findByName(QStringLiteral("Asamblea ordinaria (borrador)")));
        showBothThemes(*ui, QStringLiteral("ResidentNoticiasScreen"));
    }

    void alerts()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminAlertasScreenView"), {{"buildingId", "bld-tds-1"}}));
        auto *screen = logicOf<AdminAlertasScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("Corte de agua programado")));
        // These counters come from the building's seeded alerts: one water alert and no emergency.
        QVERIFY(ui->findByName(QStringLiteral("Agua: 1")));
        QVERIFY(ui->findByName(QStringLiteral("Emergencia: 0")));
        showBothThemes(*ui, QStringLiteral("AdminAlertasScreen"));

        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        QVERIFY(ui->tapName(QStringLiteral("Nueva alerta")));
        QCOMPARE(sheets.count(), 1);
    }

    void sendAlert()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("SendAlertSheetView"), {{"buildingId", "bld-tds-3"}}));
        auto *sheet = logicOf<SendAlertSheet>(*ui);
        QVERIFY(sheet);
        // The sheet starts with the emergency type. Tapping "Luz" must switch the class to
        // ELECTRICITY.
        QCOMPARE(sheet->type(), QStringLiteral("EMERGENCY"));
        QVERIFY(ui->tapName(QStringLiteral("Luz")));
        QCOMPARE(sheet->type(), QStringLiteral("ELECTRICITY"));
        QVERIFY(ui->typeIntoName(QStringLiteral("Título"), QStringLiteral("Corte")));
        // A title alone is not enough, so sending shows the sheet's missing-fields error.
        QVERIFY(ui->tapName(QStringLiteral("Enviar alerta")));
        QVERIFY(ui->waitForName(SendAlertSheet::MissingFieldsError));
        showBothThemes(*ui, QStringLiteral("SendAlertSheet-invalid"));
    }

    void notifications()
    {
        auto ui = resident(QStringLiteral("carlos.ramirez@correo.pe"));
        QVERIFY(ui);
        // Carlos starts with an empty inbox.
        QVERIFY(ui->loadView(QStringLiteral("ResidentNotificacionesScreenView")));
        QVERIFY(ui->waitForName(QStringLiteral("Sin notificaciones. Aquí aparecerán los avisos del edificio.")));
        // With nothing to read, the "mark all read" button is hidden.
        QVERIFY(!ui->findByName(QStringLiteral("Marcar todo leído")));
    }

    void notificationsSwipeAndReadAll()
    {
        auto ui = resident();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("ResidentNotificacionesScreenView")));
        auto *screen = logicOf<ResidentNotificacionesScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("Mantenimiento de ascensores")));
        QVERIFY(ui->findByName(QStringLiteral("Marcar todo leído")));
        showBothThemes(*ui, QStringLiteral("ResidentNotificacionesScreen"));

        // A swipe from right to left deletes that card.
        QQuickItem *card = ui->findByName(QStringLiteral("Corte de agua programado"));
        QVERIFY(card);
        // The list size is recorded before the swipe, so the deletion shows as a drop of exactly
        // one.
        const int before = screen->notifications().size();
        // The swipe starts 20 px in from the card's right edge, at half height. The point is
        // mapped to scene coordinates because window mouse events use them.
        const QPointF start = card->mapToScene(QPointF(card->width() - 20, card->height() / 2));
        QQuickWindow *w = ui->window();
        QTest::mousePress(w, Qt::LeftButton, {}, start.toPoint());
        // The pointer moves left in 10 px steps, 5 ms apart, until it has covered the card's
        // width. A 300 px card, for example, gets 30 moves.
        for (int dx = 10; dx <= int(card->width()); dx += 10)
            QTest::mouseMove(w, (start - QPointF(dx, 0)).toPoint(), 5);
        // The release lands a full card width left of the start point.
        QTest::mouseRelease(w, Qt::LeftButton, {}, (start - QPointF(card->width(), 0)).toPoint());
        // The check retries until the count drops by one, because the deletion does not complete
        // within the gesture.
        QTRY_COMPARE(screen->notifications().size(), before - 1);
        QTRY_VERIFY(!ui->findByName(QStringLiteral("Corte de agua programado")));

        QVERIFY(ui->tapName(QStringLiteral("Marcar todo leído")));
        // The check waits for both conditions: no unread items and no request still loading.
        QTRY_VERIFY(!screen->hasUnread() && !screen->loading());
        // Once everything is read, the button disappears again.
        QTRY_VERIFY(!ui->findByName(QStringLiteral("Marcar todo leído")));
    }

    // In the App's own window the sheet host is created at the first sheet:
    // the admin's first sheet of the run opens from the drawer's "Noticias",
    // takes a multi-line text and, once published, closes and reloads the
    // list. The post goes to the first building by name (Miraflores), which
    // no other case here reads.
    void adminPublishesInTheApp()
    {
        auto ui = admin();
        // loadApp starts the whole app window instead of a single view.
        QVERIFY(ui && ui->loadApp());
        QVERIFY(ui->waitForName(QStringLiteral("Menú")));
        // The buildings must finish loading before the drawer is opened, so the news screen opens
        // for a loaded building.
        QTRY_VERIFY(!ui->app().context->buildings().state().loading);
        QVERIFY(ui->tapName(QStringLiteral("Menú")));
        QTest::qWait(400); // the drawer slides in
        QVERIFY(ui->tapName(QStringLiteral("Comunicación")));
        QVERIFY(ui->waitForName(QStringLiteral("Noticias")));
        QVERIFY(ui->tapName(QStringLiteral("Noticias")));
        QVERIFY(ui->waitForName(QStringLiteral("Nueva noticia")));
        QTest::qWait(500); // the drawer slides out

        QVERIFY(ui->tapName(QStringLiteral("Nueva noticia")));
        QVERIFY(ui->waitForName(QStringLiteral("Publicar noticia")));
        QTest::qWait(300); // the sheet slides in
        QVERIFY(ui->typeIntoName(QStringLiteral("Título"), QStringLiteral("Ascensor nuevo")));
        QVERIFY(ui->typeIntoName(QStringLiteral("Contenido"), QStringLiteral("Funciona desde el lunes.")));
        QVERIFY(ui->tapName(QStringLiteral("Publicar noticia")));
        // The sheet has closed once its publish button can no longer be found.
        QTRY_VERIFY(!ui->findByName(QStringLiteral("Publicar noticia")));
        // The reloaded list must show the newly published title.
        QVERIFY(ui->waitForName(QStringLiteral("Ascensor nuevo")));
    }

    // The resident's first pushed page creates the page stack: "Notificaciones"
    // from "Más" shows the inbox over the shell, and "Atrás" returns to it.
    // Then a second page over a pushed one: a document over the documents.
    void residentOpensPagesInTheApp()
    {
        auto ui = resident();
        QVERIFY(ui && ui->loadApp());
        QVERIFY(ui->waitForName(QStringLiteral("Más")));
        // No page stack exists until the first page is pushed.
        QVERIFY(!ui->findByObjectName(QStringLiteral("pageStack")));
        QVERIFY(ui->tapName(QStringLiteral("Más")));
        QVERIFY(ui->waitForName(QStringLiteral("MÁS OPCIONES")));
        QTest::qWait(300); // the sheet slides in
        QVERIFY(ui->tapName(QStringLiteral("Notificaciones")));
        QVERIFY(ui->waitForName(QStringLiteral("Mantenimiento de ascensores")));
        QVERIFY(ui->findByObjectName(QStringLiteral("pageStack")));
        // Choosing an entry also closes the more-options sheet.
        QTRY_VERIFY(!ui->findByName(QStringLiteral("MÁS OPCIONES")));

        QVERIFY(ui->tapName(QStringLiteral("Atrás")));
        QTRY_VERIFY(!ui->findByName(QStringLiteral("Mantenimiento de ascensores")));
        // After going back, the shell's own "Más" button is reachable again.
        QVERIFY(ui->waitForName(QStringLiteral("Más")));

        QVERIFY(ui->tapName(QStringLiteral("Más")));
        QVERIFY(ui->waitForName(QStringLiteral("MÁS OPCIONES")));
        QTest::qWait(300);
        QVERIFY(ui->tapName(QStringLiteral("Documentos")));
        QVERIFY(ui->waitForName(QStringLiteral("Carta de bienvenida")));
        QTest::qWait(500); // the page slides in
        QVERIFY(ui->tapName(QStringLiteral("Carta de bienvenida")));
        // The letter's body, one text.
        const auto letterShown = [&] {
            QQuickItem *body = ui->findByObjectName(QStringLiteral("documentBody"));
            return body && body->isVisible()
                && UiHarness::accessibleName(body).contains(QStringLiteral("Bienvenido a Torres del Sol - San Isidro"));
        };
        // Retried until the document has loaded and its body is visible.
        QTRY_VERIFY(letterShown());
        QTest::qWait(500);
        QVERIFY(ui->tapName(QStringLiteral("Atrás")));
        QTRY_VERIFY(!letterShown());
        // Going back from the document returns to the documents list, not to the shell.
        QVERIFY(ui->waitForName(QStringLiteral("Procedimiento de mudanza")));
    }

    void documents()
    {
        auto ui = resident();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("ResidentDocumentosScreenView")));
        QVERIFY(ui->waitForName(QStringLiteral("Reglamento interno")));
        // The expected date is today at a fixed UTC-5 offset, formatted dd/MM/yyyy. For example,
        // 03:00 UTC still gives the previous day there, because it is 22:00 at that offset.
        QVERIFY(ui->findByName(QStringLiteral("Actualizado: ") + QDateTime::currentDateTimeUtc()
                                   .toOffsetFromUtc(-5 * 3600).toString(QStringLiteral("dd/MM/yyyy"))));
        QVERIFY(ui->findByName(QStringLiteral("MINUTES"))); // an unknown type shows as sent
        showBothThemes(*ui, QStringLiteral("ResidentDocumentosScreen"));

        // The spy counts page pushes to check which document the tap requests.
        QSignalSpy pushes(&ui->app().context->navigator(), &Navigator::pushRequested);
        QVERIFY(ui->tapName(QStringLiteral("Carta de bienvenida")));
        QTRY_COMPARE(pushes.count(), 1);
        // The second argument of pushRequested is the property map, and its documentId must name
        // the tapped letter.
        QCOMPARE(pushes.at(0).at(1).toMap().value("documentId").toString(), QStringLiteral("dcm-tds-1-bienvenida"));
    }

    void documentBody()
    {
        auto ui = resident();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("DocumentDetailScreenView"),
                             {{"documentId", "dcm-tds-reglamento"}, {"title", "Reglamento interno"}}));
        // One text for the whole body: heading, bullet, numbered item (number
        // dropped), note, table row and paragraph, as a screen reader reads it.
        QQuickItem *body = ui->findByObjectName(QStringLiteral("documentBody"));
        QVERIFY(body);
        // The check waits until the body has loaded its first heading; the body is read once after
        // that.
        QTRY_VERIFY(UiHarness::accessibleName(body).contains(QStringLiteral("1. Áreas comunes")));
        const QString read = UiHarness::accessibleName(body);
        for (const char *line : {"La piscina abre de 8:00 a 20:00.", "De lunes a viernes, silencio desde las 22:00.",
                                 "Aprobado en asamblea extraordinaria de propietarios", "| Ruidos molestos | S/ 150.00 |",
                                 "Este reglamento rige la convivencia en todos los edificios de Torres del Sol."})
            QVERIFY2(read.contains(QString::fromUtf8(line)), line);
        showBothThemes(*ui, QStringLiteral("DocumentDetailScreen"));

        // A selection spans the body: select all and copy take every line.
        body->forceActiveFocus();
        QTest::keySequence(ui->window(), QKeySequence::SelectAll);
        const QString selected = body->property("selectedText").toString();
        // A newline in the selection shows that it spans more than one line of the body.
        QVERIFY2(selected.contains(QLatin1Char('\n')), qPrintable(selected));
        QVERIFY(selected.contains(QStringLiteral("1. Áreas comunes")));
        QVERIFY(selected.contains(QStringLiteral("| Ruidos molestos | S/ 150.00 |")));
        QTest::keySequence(ui->window(), QKeySequence::Copy);
        // Copying must put the multi-line text on the system clipboard.
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.contains(QStringLiteral("La piscina abre de 8:00 a 20:00.")) && copied.contains(QLatin1Char('\n')),
                 qPrintable(copied));
    }

    // Runs last: it changes the building's posts. "Eliminar" deletes at once.
    void adminDeletesPost()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminNoticiasScreenView"), {{"buildingId", "bld-tds-1"}}));
        auto *screen = logicOf<AdminNoticiasScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("Pintado de fachada")));
        // The count is taken before deleting, so the check is relative to whatever the seed holds.
        const int before = screen->posts().size();
        // This taps the first "Eliminar" found, and the post is removed without a confirmation
        // step.
        QVERIFY(ui->tapName(QStringLiteral("Eliminar")));
        QTRY_COMPARE(screen->posts().size(), before - 1);
        // The screen must not be left in its error state after the delete.
        QVERIFY(!screen->hasError());
    }
};

KAVELO_TEST_MAIN(TestCommunicationsViews)
#include "tst_communications_views.moc"
