// News posts, mass alerts and the notification inbox, driven through their
// screen classes against kavelo-server with the demo data. Each test
// function works on records of its own (or restores what it changes), so
// the order of the functions does not matter.
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "NavigatorSpies.h"
#include "testmain.h"

#include "core/Json.h"
#include "core/LimaTime.h"
#include "models/communications/Alert.h"
#include "models/communications/Notification.h"
#include "models/communications/Post.h"
#include "models/communications/ResidentPost.h"
#include "screens/Navigator.h"
#include "screens/communications/AdminAlertasScreen.h"
#include "screens/communications/AdminNoticiasScreen.h"
#include "screens/communications/CreatePostSheet.h"
#include "screens/communications/ResidentNoticiasScreen.h"
#include "screens/communications/ResidentNotificacionesScreen.h"
#include "screens/communications/SendAlertSheet.h"
#include "session/ApiClient.h"

#include <QSignalSpy>

using namespace kavelo::test;

namespace {

// Demo accounts and buildings from the server's seed data. Each test signs in with one of these
// through signInAs, and init starts every test as Admin.
const QString Admin = QStringLiteral("empresa@torres-del-sol.pe");
const QString Resident = QStringLiteral("residente@torres-del-sol.pe"); // lives in bld-tds-1
const QString Maria = QStringLiteral("maria.quispe@correo.pe");         // lives in bld-tds-1
// Posts and alerts the tests create go to this building, so Resident and Maria can see them in
// their feeds and inboxes.
const QString SanIsidro = QStringLiteral("bld-tds-1");
const QString Surco = QStringLiteral("bld-tds-3"); // no residents, no records

// Processes events for up to 10 seconds until loading() turns false, and returns false on timeout.
// It returns true at once if the screen is not loading, so it only proves a request finished when
// the call that started the request has already set loading.
bool loaded(const ScreenBase &screen)
{
    return QTest::qWaitFor([&] { return !screen.loading(); }, 10000);
}

// Keeps the screen's order, so first() is the post the screen lists first.
QStringList titles(const QList<ResidentPost> &posts)
{
    QStringList out;
    for (const ResidentPost &p : posts)
        out << p.title;
    return out;
}

// Exact title match, returning the first hit or nullptr. Callers look the post up again after each
// change or reload instead of keeping the pointer.
const Post *postTitled(const AdminNoticiasScreen &screen, const QString &title)
{
    for (const Post &p : screen.posts())
        if (p.title == title)
            return &p;
    return nullptr;
}

} // namespace

// One kavelo-server process serves the whole run. Each test gets a fresh AppFixture signed in as
// Admin, and cleanup discards it and clears any faults still queued on the server.
class TestCommunicationsScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // signInAs replaces this fixture, so anything that reads through fx() or navigator() follows
    // the newest sign-in.
    std::unique_ptr<AppFixture> m_fx;

    AppFixture &fx() { return *m_fx; }
    KaveloServerProcess &server() { return *m_server; }
    // Reads the current fixture's navigator. Create Navigator spies after the test's last
    // signInAs, or they watch a navigator that has already been destroyed.
    Navigator &navigator() { return fx().context->navigator(); }

    // Signs the fixture in as someone else (a new context: screens use the
    // newest one).
    bool signInAs(const QString &email)
    {
        // The new fixture is built before the assignment destroys the old one, so the old context
        // never outlives its replacement.
        m_fx = std::make_unique<AppFixture>(m_server->baseUrl());
        fx().start();
        // Returns the sign-in result so callers can wrap the call in QVERIFY.
        return fx().signIn(email);
    }

    // Creates a post through the sheet, as the administrator.
    bool createPost(const QString &title, const QString &content)
    {
        // Built on its own, with no navigator request. Its fields are set through properties, the
        // same way a bound view would set them.
        CreatePostSheet sheet;
        sheet.setProperty("buildingId", SanIsidro);
        sheet.setProperty("title", title);
        sheet.setProperty("content", content);
        // The spy is created before submit, so a finished signal emitted during submit is still
        // recorded.
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        // Succeeds only if loading has ended, finished fired exactly once, and its first argument
        // is true. A rejected form, such as a blank title, emits no finished and so returns false.
        return loaded(sheet) && finished.count() == 1 && finished.at(0).at(0).toBool();
    }

private slots:
    // A failure here makes QtTest skip every test function, and errorString explains why the
    // server did not start.
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    // Runs before every test function and before every data row.
    void init() { QVERIFY(signInAs(Admin)); }

    // The fixture is dropped first. Clearing the faults afterwards keeps a fault that a row queued
    // but never triggered from failing the next test.
    void cleanup()
    {
        m_fx.reset();
        QVERIFY(server().clearFaults());
    }

    // Stops the server process after the last test.
    void cleanupTestCase() { m_server.reset(); }

    // ---- news ----

    void news_publishReachesTheResident_draftStaysHidden()
    {
        const QString title = QStringLiteral("Cambio de medidores de luz");
        // The title is padded with spaces but looked up below without them, so this relies on the
        // sheet trimming its input, as body() does.
        QVERIFY(createPost(QStringLiteral("  ") + title + QStringLiteral("  "), QStringLiteral("El sábado a las 9.")));

        AdminNoticiasScreen admin;
        admin.setProperty("buildingId", SanIsidro);
        admin.load();
        QVERIFY(loaded(admin));
        // Found by the trimmed title, which proves the stored post has no padding.
        const Post *created = postTitled(admin, title);
        QVERIFY(created);
        QVERIFY(created->isPublished);
        QCOMPARE(created->statusLabel(), QStringLiteral("Publicada"));
        QCOMPARE(created->publishActionLabel(), QStringLiteral("Despublicar"));
        // Only the id is kept, because the pointer is not used again once the screen reloads.
        const QString postId = created->id;
        // The seeded draft is listed for the administrator.
        QVERIFY(postTitled(admin, QStringLiteral("Asamblea ordinaria (borrador)")));
        QVERIFY(!postTitled(admin, QStringLiteral("Asamblea ordinaria (borrador)"))->isPublished);

        // The resident's screen is created after signing in again, because screens use the newest
        // context.
        QVERIFY(signInAs(Resident));
        ResidentNoticiasScreen resident;
        resident.load();
        QVERIFY(loaded(resident));
        QVERIFY(!resident.hasError());
        // The post was just created, so the newest-first order puts it on top.
        QCOMPARE(titles(resident.posts()).first(), title); // newest first
        QVERIFY(!titles(resident.posts()).contains(QStringLiteral("Asamblea ordinaria (borrador)")));
        QVERIFY(!titles(resident.posts()).contains(QStringLiteral("Cambio de horario del portero"))); // other company
        // Compared with today's date formatted by formatLimaDate, the same helper the record tests
        // use.
        QCOMPARE(resident.posts().first().dateText(), formatLimaDate(QDateTime::currentDateTimeUtc()));

        // Switched to draft by the administrator: gone for the resident.
        QVERIFY(signInAs(Admin));
        // A new screen is loaded under the new admin context, so the old screen's list is not
        // reused.
        AdminNoticiasScreen again;
        again.setProperty("buildingId", SanIsidro);
        again.load();
        QVERIFY(loaded(again));
        // The post is published, so toggling it turns it into a draft.
        again.togglePublish(postId);
        // Waits until the reloaded list shows the post as a draft and loading has ended, so the
        // next line reads a settled list. postTitled is evaluated again on every try.
        QTRY_VERIFY(postTitled(again, title) && !postTitled(again, title)->isPublished && !again.loading());
        QCOMPARE(postTitled(again, title)->statusLabel(), QStringLiteral("Borrador"));

        QVERIFY(signInAs(Resident));
        ResidentNoticiasScreen after;
        after.load();
        QVERIFY(loaded(after));
        // The draft must disappear from the resident's news.
        QVERIFY(!titles(after.posts()).contains(title));
        // A seeded published post is still listed, which shows the list really loaded and is not
        // empty because a load failed.
        QVERIFY(titles(after.posts()).contains(QStringLiteral("Pintado de fachada")));
    }

    void news_deleteRemovesAtOnce()
    {
        const QString title = QStringLiteral("Aviso para borrar");
        QVERIFY(createPost(title, QStringLiteral("Texto")));
        AdminNoticiasScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        screen.load();
        QVERIFY(loaded(screen));
        // Dereferences without a check, since createPost above already succeeded for this title.
        const QString id = postTitled(screen, title)->id;
        // The count is taken before the delete so the settled list can be checked for exactly one
        // fewer post.
        const int before = screen.posts().size();

        screen.remove(id);
        // Waits for the title to leave the list, then for loading to end, before the count is
        // compared.
        QTRY_VERIFY(!postTitled(screen, title));
        QVERIFY(loaded(screen));
        QCOMPARE(screen.posts().size(), before - 1);

        // A separate screen loads from the server, so the removal is shown to be on the server and
        // not only in the first screen's memory.
        AdminNoticiasScreen reopened;
        reopened.setProperty("buildingId", SanIsidro);
        reopened.load();
        QVERIFY(loaded(reopened));
        QVERIFY(!postTitled(reopened, title));
    }

    // One row per message of the news screens, each failure produced by the
    // server's test controls.
    void news_failures_data()
    {
        // action selects the code path in news_failures. method and pattern go to queueFault, and
        // "*" in a pattern matches any path segment. message is the expected text, taken from the
        // classes' own constants.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("message");
        QTest::newRow("admin load") << "adminLoad" << "GET" << "/buildings/*/posts" << AdminNoticiasScreen::LoadError;
        QTest::newRow("resident load") << "residentLoad" << "GET" << "/me/news" << ResidentNoticiasScreen::LoadError;
        QTest::newRow("publish") << "publish" << "PATCH" << "/buildings/*/posts/*/publish" << AdminNoticiasScreen::PublishError;
        QTest::newRow("delete") << "delete" << "DELETE" << "/buildings/*/posts/*" << AdminNoticiasScreen::DeleteError;
        QTest::newRow("create") << "create" << "POST" << "/buildings/*/posts" << CreatePostSheet::CreateError;
        // An empty method means no fault is queued. The error comes from the sheet's own check of
        // its fields.
        QTest::newRow("missing fields") << "createBlank" << "" << "" << CreatePostSheet::MissingFieldsError;
    }

    void news_failures()
    {
        QFETCH(QString, action);
        QFETCH(QString, method);
        QFETCH(QString, pattern);
        QFETCH(QString, message);
        // The fault is queued up front. The first request that matches it fails with 500, and the
        // retry in the residentLoad row then succeeds, which shows the fault is used only once.
        if (!method.isEmpty())
            QVERIFY(server().queueFault(method, pattern, 500));
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);

        if (action == QLatin1String("adminLoad") || action == QLatin1String("publish")
            || action == QLatin1String("delete")) {
            AdminNoticiasScreen screen;
            screen.setProperty("buildingId", SanIsidro);
            // For publish and delete, the fault is cleared so the initial load succeeds, then
            // queued again for the action itself.
            if (action != QLatin1String("adminLoad")) {
                QVERIFY(server().clearFaults());
                screen.load();
                QVERIFY(loaded(screen));
                QVERIFY(server().queueFault(method, pattern, 500));
            }
            // The count is recorded before the action so the test can show a failed action left
            // the list unchanged.
            const int held = screen.posts().size();
            if (action == QLatin1String("adminLoad"))
                screen.load();
            else if (action == QLatin1String("publish"))
                screen.togglePublish(QStringLiteral("pst-tds-2"));
            else
                screen.remove(QStringLiteral("pst-tds-2"));
            // A load failure shows on the screen through error(). A failed publish or delete goes
            // to the navigator's message bar and leaves error() empty.
            if (action == QLatin1String("adminLoad")) {
                QVERIFY(loaded(screen));
                QCOMPARE(screen.error(), message);
            } else {
                // The message arrives asynchronously, so QTRY waits for it.
                QTRY_COMPARE(bar.count(), 1);
                QCOMPARE(bar.at(0).at(0).toString(), message);
                QVERIFY(loaded(screen));
                QVERIFY(!screen.hasError());
                QCOMPARE(screen.posts().size(), held); // nothing changed on the server
                // A seeded published post is still published after the failure, so a failed toggle
                // changed nothing.
                QVERIFY(postTitled(screen, QStringLiteral("Pintado de fachada"))->isPublished);
            }
        } else if (action == QLatin1String("residentLoad")) {
            ResidentNoticiasScreen screen;
            screen.load();
            QVERIFY(loaded(screen));
            QCOMPARE(screen.error(), message);
            // This load succeeds because the queued fault was already used by the first load.
            screen.load(); // the retry
            QVERIFY(loaded(screen));
            QVERIFY(!screen.hasError());
        } else {
            CreatePostSheet sheet;
            sheet.setProperty("buildingId", SanIsidro);
            // A title made only of spaces counts as missing once trimmed. The create row uses a
            // real title, so only the server fault can make it fail.
            const QString title = action == QLatin1String("createBlank") ? QStringLiteral("   ") : QStringLiteral("Título");
            sheet.setProperty("title", title);
            sheet.setProperty("content", QStringLiteral("Contenido"));
            // An image URL is set as well, so the test can check that all three inputs survive the
            // failure.
            sheet.setProperty("imageUrl", QStringLiteral("https://img.kavelo.pe/a.png"));
            QSignalSpy finished(&sheet, &ScreenBase::finished);
            sheet.submit();
            QVERIFY(loaded(sheet));
            QCOMPARE(sheet.error(), message);
            // No finished signal is emitted on failure, so whoever opened the sheet keeps it open.
            QCOMPARE(finished.count(), 0);
            // The input stays for another try.
            QCOMPARE(sheet.property("title").toString(), title);
            QCOMPARE(sheet.property("content").toString(), QStringLiteral("Contenido"));
            QCOMPARE(sheet.property("imageUrl").toString(), QStringLiteral("https://img.kavelo.pe/a.png"));
        }
    }

    void news_bodyAndRecords()
    {
        // Title and content are trimmed, and an image URL made only of spaces is left out of the
        // body entirely.
        QCOMPARE(CreatePostSheet::body(QStringLiteral(" T "), QStringLiteral(" C "), QStringLiteral("   ")),
                 QJsonObject({{"title", "T"}, {"content", "C"}}));
        // A non-blank image URL is trimmed and included in the body.
        QCOMPARE(CreatePostSheet::body(QStringLiteral("T"), QStringLiteral("C"), QStringLiteral(" https://a.pe/x.png ")),
                 QJsonObject({{"title", "T"}, {"content", "C"}, {"imageUrl", "https://a.pe/x.png"}}));
        // A post without "isPublished" is published.
        QVERIFY(Post::fromJson({{"id", "p"}}).isPublished);
        // A post with no id cannot be decoded and throws DecodeError.
        QVERIFY_THROWS_EXCEPTION(DecodeError, Post::fromJson({{"title", "sin id"}}));
        // A resident post without (or with a bad) "createdAt" shows today.
        const QString today = formatLimaDate(QDateTime::currentDateTimeUtc());
        QCOMPARE(ResidentPost::fromJson({}).dateText(), today);
        QCOMPARE(ResidentPost::fromJson({{"createdAt", "ayer"}}).dateText(), today);
        // 03:30 UTC on 1 March is 22:30 on 28 February in Lima (UTC−5), so the date shown is the
        // day before.
        QCOMPARE(ResidentPost::fromJson({{"createdAt", "2025-03-01T03:30:00Z"}}).dateText(), QStringLiteral("28/02/2025"));
    }

    // ---- alerts ----

    void alerts_sendReportsTheCountAndReloads()
    {
        // SheetSpy records the sheet requests that reach the navigator instead of showing them.
        SheetSpy sheets(navigator());
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        AdminAlertasScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        screen.load();
        QVERIFY(loaded(screen));
        const int water = screen.countOf(QStringLiteral("WATER"));
        const int held = screen.alerts().size();

        // send() only asks the navigator for a sheet; nothing is sent to the server yet.
        screen.send();
        QCOMPARE(sheets.requests.size(), 1);
        SendAlertSheet sheet;
        // The test plays the view: it builds the real sheet and copies the building id the request
        // carries.
        sheet.setProperty("buildingId", sheets.requests.first()->properties().value("buildingId"));
        SheetView view(&sheet);
        // Attaching the sheet's view to the request is what lets the screen react when this sheet
        // finishes, with the message and the reload checked below.
        sheets.requests.first()->attach(&view);
        // A new sheet starts with the EMERGENCY type.
        QCOMPARE(sheet.type(), QStringLiteral("EMERGENCY"));
        sheet.setType(QStringLiteral("WATER"));
        sheet.setProperty("title", QStringLiteral("Corte de agua"));
        sheet.setProperty("alertMessage", QStringLiteral("Mañana de 8 a 10."));
        sheet.submit();
        QVERIFY(loaded(sheet));
        QCOMPARE(sheet.notifiedCount(), 6); // the six residents of the building

        QTRY_COMPARE(bar.count(), 1);
        // The text matches AdminAlertasScreen::sentMessage with the count the sheet received.
        QCOMPARE(bar.at(0).at(0).toString(), QStringLiteral("Alerta enviada a 6 residente(s)"));
        QVERIFY(loaded(screen));
        QCOMPARE(screen.alerts().size(), held + 1);
        QCOMPARE(screen.countOf(QStringLiteral("WATER")), water + 1);
        QCOMPARE(screen.alerts().first().title, QStringLiteral("Corte de agua"));
        // In this data the first tile of typeCounts is the WATER tile, and it agrees with countOf.
        QCOMPARE(screen.typeCounts().at(0).toMap().value("count").toInt(), water + 1);

        // Deleting it: gone after the reload.
        screen.remove(screen.alerts().first().id);
        // Waits for the reload that follows the delete to bring the list back to its earlier size.
        QTRY_COMPARE(screen.alerts().size(), held);
        QVERIFY(loaded(screen));
    }

    // Uses the empty building and never loads, so only what the dismissal triggers could show up.
    void alerts_dismissedSheetSaysNothing()
    {
        SheetSpy sheets(navigator());
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        AdminAlertasScreen screen;
        screen.setProperty("buildingId", Surco);
        screen.send();
        QCOMPARE(sheets.requests.size(), 1);
        // Cancelling the request stands in for the user dismissing the sheet.
        sheets.requests.first()->cancel();
        // Gives any queued signals time to arrive before the test checks that nothing happened.
        QTest::qWait(100);
        QCOMPARE(bar.count(), 0);
        // No reload starts after a dismissal.
        QVERIFY(!screen.loading());
    }

    void alerts_answerWithoutCountReportsZero()
    {
        // A queued "fault" can also be a canned success: status 201 with a body that has no
        // notifiedCount.
        QVERIFY(server().queueFault(QStringLiteral("POST"), QStringLiteral("/buildings/*/alerts"), 201, R"({"id":"x"})"));
        SendAlertSheet sheet;
        sheet.setProperty("buildingId", Surco);
        sheet.setProperty("title", QStringLiteral("T"));
        sheet.setProperty("alertMessage", QStringLiteral("M"));
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        QVERIFY(loaded(sheet));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(sheet.notifiedCount(), 0);
        // With no count in the answer, the message still reads 0.
        QCOMPARE(AdminAlertasScreen::sentMessage(sheet.notifiedCount()), QStringLiteral("Alerta enviada a 0 residente(s)"));
        // A null notifiedCount also counts as 0.
        QCOMPARE(SendAlertSheet::notifiedCountOf(QJsonObject{{"notifiedCount", QJsonValue::Null}}), 0);
    }

    void alerts_failures_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("message");
        QTest::newRow("load") << "load" << "GET" << AdminAlertasScreen::LoadError;
        QTest::newRow("delete") << "delete" << "DELETE" << AdminAlertasScreen::DeleteError;
        QTest::newRow("send") << "send" << "POST" << SendAlertSheet::SendError;
        QTest::newRow("blank message") << "blank" << "" << SendAlertSheet::MissingFieldsError;
    }

    void alerts_failures()
    {
        QFETCH(QString, action);
        QFETCH(QString, method);
        QFETCH(QString, message);
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        if (action == QLatin1String("load") || action == QLatin1String("delete")) {
            AdminAlertasScreen screen;
            screen.setProperty("buildingId", SanIsidro);
            screen.load();
            QVERIFY(loaded(screen));
            const int held = screen.alerts().size();
            QVERIFY(held > 0);
            // The trailing "*" covers both the list path and the per-alert path, and the method
            // chooses which request fails.
            QVERIFY(server().queueFault(method, QStringLiteral("/buildings/*/alerts*"), 500));
            if (action == QLatin1String("load")) {
                screen.load();
                QVERIFY(loaded(screen));
                QCOMPARE(screen.error(), message);
                // The type tiles are hidden while a load error is shown.
                QVERIFY(!screen.showTiles()); // no tiles under the load error
                QCOMPARE(screen.alerts().size(), held); // the previous list stays
            } else {
                screen.remove(screen.alerts().first().id);
                QTRY_COMPARE(bar.count(), 1);
                QCOMPARE(bar.at(0).at(0).toString(), message);
                QVERIFY(loaded(screen));
                QCOMPARE(screen.alerts().size(), held);
                // After a failed delete the tiles stay visible, because the list is still valid.
                QVERIFY(screen.showTiles());
            }
        } else {
            if (!method.isEmpty())
                QVERIFY(server().queueFault(method, QStringLiteral("/buildings/*/alerts"), 500));
            SendAlertSheet sheet;
            sheet.setProperty("buildingId", Surco);
            // A non-default type is set so the test can show the choice survives a failed send.
            sheet.setType(QStringLiteral("FUMIGATION"));
            sheet.setProperty("title", QStringLiteral("Fumigación"));
            // Spaces and a newline count as a blank message.
            const QString text = action == QLatin1String("blank") ? QStringLiteral("  \n ") : QStringLiteral("Lunes");
            sheet.setProperty("alertMessage", text);
            QSignalSpy finished(&sheet, &ScreenBase::finished);
            sheet.submit();
            QVERIFY(loaded(sheet));
            QCOMPARE(sheet.error(), message);
            QCOMPARE(finished.count(), 0);
            QCOMPARE(sheet.type(), QStringLiteral("FUMIGATION"));
            QCOMPARE(sheet.property("title").toString(), QStringLiteral("Fumigación"));
            QCOMPARE(sheet.property("alertMessage").toString(), text);
        }
    }

    void alerts_records()
    {
        // An unknown type counts in no tile and is labelled "Otro" with the warning badge.
        const Alert odd = Alert::fromJson({{"id", "a"}, {"type", "FIRE"}});
        // An unknown type gets the "Otro" label.
        QCOMPARE(odd.typeLabel(), QStringLiteral("Otro"));
        // An unknown type reuses the OTHER icon.
        QCOMPARE(odd.typeIcon(), Alert::iconOf(QStringLiteral("OTHER")));
        QCOMPARE(odd.badgeVariant(), int(StatusVariant::Warning));
        // EMERGENCY is the type that gets the danger badge.
        QCOMPARE(Alert::fromJson({{"id", "e"}, {"type", "EMERGENCY"}}).badgeVariant(), int(StatusVariant::Danger));
        // A missing type becomes OTHER.
        QCOMPARE(Alert::fromJson({{"id", "n"}}).type, QStringLiteral("OTHER"));
        // 14:07 UTC is 09:07 in Lima. The format is day/month followed by the time.
        QCOMPARE(Alert::fromJson({{"id", "t"}, {"createdAt", "2025-06-05T14:07:00Z"}}).timeText(), QStringLiteral("05/06 09:07"));

        // A canned list answer holding one unknown type and one WATER alert.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/*/alerts"), 200,
                                    R"([{"id":"a","type":"FIRE"},{"id":"b","type":"WATER"}])"));
        AdminAlertasScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        screen.load();
        QVERIFY(loaded(screen));
        int tiles = 0;
        for (const QVariant &tile : screen.typeCounts())
            tiles += tile.toMap().value("count").toInt();
        // Only the WATER alert adds to the tiles; FIRE is counted nowhere.
        QCOMPARE(tiles, 1);
        // countOf("OTHER") stays 0 even though the FIRE alert is labelled like OTHER.
        QCOMPARE(screen.countOf(QStringLiteral("OTHER")), 0);
    }

    // ---- notifications ----

    void notifications_markAllReadClearsUnread()
    {
        // Maria's seeded inbox has unread notifications. This test marks them all read, which is
        // why notifications_actionFailuresAreSilent sends itself a fresh alert first.
        QVERIFY(signInAs(Maria));
        ResidentNotificacionesScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(screen.hasUnread());

        // Waits on hasUnread, since marking all read happens asynchronously.
        screen.markAllRead();
        QTRY_VERIFY(!screen.hasUnread());
        QVERIFY(loaded(screen));
        // The list is not empty, so the loop below checks at least one notification.
        QVERIFY(!screen.empty());
        for (const Notification &n : screen.notifications())
            QVERIFY(n.isRead);

        // Stays read after a fresh load.
        ResidentNotificacionesScreen again;
        // A fresh load shows the change was stored on the server.
        again.load();
        QVERIFY(loaded(again));
        QVERIFY(!again.hasUnread());
    }

    void notifications_tapMarksOneRead()
    {
        QVERIFY(signInAs(Resident));
        ResidentNotificacionesScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        const auto unread = std::find_if(screen.notifications().begin(), screen.notifications().end(),
                                         [](const Notification &n) { return !n.isRead; });
        // The seed data must give the resident at least one unread notification.
        QVERIFY(unread != screen.notifications().end());
        const QString id = unread->id;
        const int unreadBefore = int(std::count_if(screen.notifications().begin(), screen.notifications().end(),
                                                   [](const Notification &n) { return !n.isRead; }));
        // loadingChanged fires when the request starts and again when it ends, so two changes mean
        // one full round trip.
        QSignalSpy loading(&screen, &ScreenBase::loadingChanged);
        screen.open(id);
        QTRY_VERIFY(loading.count() >= 2);
        QVERIFY(loaded(screen));
        const int unreadAfter = int(std::count_if(screen.notifications().begin(), screen.notifications().end(),
                                                  [](const Notification &n) { return !n.isRead; }));
        // Exactly one notification turned read.
        QCOMPARE(unreadAfter, unreadBefore - 1);

        // A read one sends nothing.
        loading.clear();
        // Opening a notification that is already read starts no request, so loadingChanged stays
        // silent for 200 ms.
        screen.open(id);
        QTest::qWait(200);
        QCOMPARE(loading.count(), 0);
    }

    void notifications_swipeDeleteRemovesOneForGood()
    {
        QVERIFY(signInAs(Resident));
        ResidentNotificacionesScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        const int before = screen.notifications().size();
        QVERIFY(before >= 2);
        // The second notification is removed so the first stays on top, which proves the right row
        // went away.
        const QString gone = screen.notifications().at(1).id;
        const QString kept = screen.notifications().at(0).id;

        QSignalSpy loading(&screen, &ScreenBase::loadingChanged);
        // The removal is applied to the list before the request completes.
        screen.remove(gone);
        // Out of view at once, before the server answers.
        QCOMPARE(screen.notifications().size(), before - 1);
        QCOMPARE(screen.notifications().first().id, kept);
        QTRY_VERIFY(loading.count() >= 2); // DELETE, then the reload
        QVERIFY(loaded(screen));
        // The reload after the DELETE keeps the same count.
        QCOMPARE(screen.notifications().size(), before - 1);

        ResidentNotificacionesScreen reloaded;
        reloaded.load();
        QVERIFY(loaded(reloaded));
        // A fresh screen confirms the deletion reached the server.
        QCOMPARE(reloaded.notifications().size(), before - 1);
        for (const Notification &n : reloaded.notifications())
            QVERIFY(n.id != gone);
    }

    void notifications_actionFailuresAreSilent_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("read") << "read";
        QTest::newRow("read-all") << "readAll";
        QTest::newRow("delete") << "delete";
    }

    void notifications_actionFailuresAreSilent()
    {
        QFETCH(QString, action);
        // A fresh unread notification for everyone in the building.
        SendAlertSheet alert;
        // init signed in as Admin, so this alert reaches everyone in the building, Maria included.
        // Putting the action in the title gives each row its own alert.
        alert.setProperty("buildingId", SanIsidro);
        alert.setProperty("title", QStringLiteral("Aviso ") + action);
        alert.setProperty("alertMessage", QStringLiteral("Prueba"));
        alert.submit();
        QVERIFY(loaded(alert));
        QVERIFY(!alert.hasError());

        // Maria is signed in only after the alert is sent, so the spies below watch her context's
        // navigator.
        QVERIFY(signInAs(Maria));
        ResidentNotificacionesScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        const QList<Notification> before = screen.notifications();
        // The alert just sent is her newest notification and is unread.
        QVERIFY(!before.first().isRead);
        // The fault is queued for any method, so one line serves the read, read-all and delete
        // rows.
        QVERIFY(server().queueFault(QStringLiteral("*"), QStringLiteral("/notifications/*"), 500));
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        QSignalSpy loading(&screen, &ScreenBase::loadingChanged);
        const QString id = before.first().id;
        if (action == QLatin1String("read"))
            screen.open(id);
        else if (action == QLatin1String("readAll"))
            screen.markAllRead();
        else
            screen.remove(id);
        // After the failure the screen reloads, which gives at least two loading changes.
        QTRY_VERIFY(loading.count() >= 2); // the reload after the failure
        QVERIFY(loaded(screen));
        QCOMPARE(bar.count(), 0);
        QVERIFY(!screen.hasError());
        // Needs Notification equality. The reload undoes any change the screen made to its list
        // before the request.
        QCOMPARE(screen.notifications(), before); // the backend's state, unchanged
    }

    void notifications_loadFailure()
    {
        QVERIFY(signInAs(Resident));
        // The pattern is the exact list path, so only the inbox load fails.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/notifications"), 500));
        ResidentNotificacionesScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), ResidentNotificacionesScreen::LoadError);
        // No unread notifications are reported while the load error is shown.
        QVERIFY(!screen.hasUnread());

        // Malformed data is a load failure too.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/notifications"), 200, R"([{"title":"sin id"}])"));
        screen.load();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), ResidentNotificacionesScreen::LoadError);

        // A notification without "isRead" is unread.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/notifications"), 200, R"([{"id":"n"}])"));
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(!screen.hasError());
        // Decoding leaves a notification without "isRead" unread.
        QVERIFY(screen.hasUnread());
    }
};

// The class is declared in this .cpp with Q_OBJECT, so the .moc include that follows is required.
KAVELO_TEST_MAIN(TestCommunicationsScreens)
#include "tst_communications_screens.moc"
