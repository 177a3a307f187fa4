// Claims driven through their screen classes against kavelo-server with
// the demo data: filing and following, the administrator's list, filters,
// paging, assignment and answers, and the provider's home with its widget
// figures. Each function works on claims of its own or restores what it
// relies on, so the order does not matter.
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "testmain.h"

#include "models/ChipOption.h"
#include "models/community/Claim.h"
#include "models/community/ResidentClaim.h"
#include "platform/MemoryImagePicker.h"
#include "platform/MemoryWidgetBridge.h"
#include "screens/Navigator.h"
#include "screens/community/AdminReclamosScreen.h"
#include "screens/community/ClaimDetailSheet.h"
#include "screens/community/CreateClaimSheet.h"
#include "screens/community/ProviderClaimSheet.h"
#include "screens/community/ProviderReclamosScreen.h"
#include "screens/community/ResidentReclamosScreen.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>

using namespace kavelo::test;

namespace {

const QString Admin = QStringLiteral("empresa@torres-del-sol.pe");
const QString Maria = QStringLiteral("maria.quispe@correo.pe");       // lives in bld-tds-1
const QString Carlos = QStringLiteral("carlos.ramirez@correo.pe");    // lives in bld-tds-1
const QString Miguel = QStringLiteral("proveedor@torres-del-sol.pe"); // clm-tds-1, 2, 3
const QString Raul = QStringLiteral("servicios@torres-del-sol.pe");   // clm-tds-5
const QString SanIsidro = QStringLiteral("bld-tds-1");

// Spins the event loop until the screen's loading flag drops, and gives up after 10 seconds. False
// means the request never finished, so callers that assert on it fail rather than read stale
// state. A screen that is not loading returns true at once, because qWaitFor checks the condition
// before it waits.
bool loaded(const ScreenBase &screen)
{
    return QTest::qWaitFor([&] { return !screen.loading(); }, 10000);
}

// A stand-in for a loaded sheet view: what SheetRequest::attach reads.
struct SheetView : QObject
{
    // Stores the screen as a QObject* under the property logic and takes no ownership. The screen
    // must therefore outlive the view, or the view must be destroyed first.
    explicit SheetView(ScreenBase *logic) { setProperty("logic", QVariant::fromValue<QObject *>(logic)); }
};

// Encodes an 8x8 solid image as PNG in memory. This gives the in-memory picker real image bytes to
// upload, with no file on disk.
QByteArray pngBytes()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open for writing before QImage::save can stream into bytes.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The claim points into the list: a temporary list would leave it dangling.
const Claim *claimWithId(QList<Claim> &&claims, const QString &id) = delete;
// Linear scan that returns the address of the first claim with a matching id, or nullptr if none
// matches. The pointer is valid only while the given list lives unchanged, so callers keep the
// list in a named variable.
const Claim *claimWithId(const QList<Claim> &claims, const QString &id)
{
    for (const Claim &c : claims)
        if (c.id == id)
            return &c;
    return nullptr;
}

} // namespace

// A single server process is shared by the whole case, so claims one function files are still
// there for later ones. Each function gets a fresh AppFixture, signed in as Admin by init(), and
// signInAs replaces that fixture to switch user.
class TestClaimScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Rebuilt on every signInAs and reset in cleanup. The helpers below dereference it, so they
    // are only usable between init and cleanup.
    std::unique_ptr<AppFixture> m_fx;

    AppFixture &fx() { return *m_fx; }
    KaveloServerProcess &server() { return *m_server; }
    Navigator &navigator() { return fx().context->navigator(); }
    // The static_cast assumes the fixture installs the in-memory bridge. The tests read its store
    // to see what the provider home published.
    MemoryWidgetBridge &widget() { return static_cast<MemoryWidgetBridge &>(*fx().context->platform().widgetBridge); }
    // Tests set next before calling addPhoto, so the picker hands back that image.
    MemoryImagePicker &picker() { return static_cast<MemoryImagePicker &>(*fx().context->platform().imagePicker); }

    // Drops the previous fixture and builds a new one against the same server, so nothing from the
    // earlier user's context is reused. Returns whether sign-in succeeded.
    bool signInAs(const QString &email)
    {
        m_fx = std::make_unique<AppFixture>(m_server->baseUrl());
        fx().start();
        return fx().signIn(email);
    }

    // Files a claim through the sheet, as the signed-in resident.
    bool file(const QString &type, const QString &title, const QString &description)
    {
        // A fresh sheet on each call, so no text or error from an earlier filing carries over.
        CreateClaimSheet sheet;
        sheet.setType(type);
        sheet.setProperty("title", title);
        sheet.setProperty("description", description);
        // Created before submit so that an emission during the call is not missed.
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        // Success needs all three: the request finished within the timeout, finished fired exactly
        // once, and its argument was true. A validation error or a failed send makes this false.
        return loaded(sheet) && finished.count() == 1 && finished.at(0).at(0).toBool();
    }

    // The claim with this id, loading more pages until it is held.
    static const Claim *held(AdminReclamosScreen &list, const QString &id)
    {
        // Calls loadMore while the claim is absent and more pages remain; each page is appended to
        // what is held. For a claim on page 2 this loops once. A page that times out ends the
        // search with nullptr.
        while (!claimWithId(list.claims().items(), id) && list.claims().hasMore()) {
            list.loadMore();
            if (!loaded(list))
                return nullptr;
        }
        // Checked again because the loop also ends when hasMore turns false; nullptr then means
        // the claim is not in the building's list at all.
        return claimWithId(list.claims().items(), id);
    }

    AdminReclamosScreen *startedAdminList()
    {
        // Parented to the test object, but callers wrap it in unique_ptr, so it is deleted when
        // each function ends.
        auto *screen = new AdminReclamosScreen(this);
        // The building must be set before start, which begins the first load.
        screen->setProperty("buildingId", SanIsidro);
        screen->start();
        // The wait result is ignored here; callers assert on the list contents instead.
        loaded(*screen);
        return screen;
    }

private slots:
    void initTestCase()
    {
        // Started once; every fixture points at its base URL.
        m_server = std::make_unique<KaveloServerProcess>();
        // Aborts the whole case with the server's own error text if the process did not start.
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    // Tests that need a resident or provider sign in again, which replaces this fixture.
    void init() { QVERIFY(signInAs(Admin)); }

    void cleanup()
    {
        m_fx.reset();
        // Clears any fault a test queued but never consumed, so it cannot fail the next test's
        // first matching request.
        QVERIFY(server().clearFaults());
    }

    void cleanupTestCase() { m_server.reset(); }

    void claim_filedAnsweredAndFollowed()
    {
        QVERIFY(signInAs(Maria));
        // Both texts are required; nothing is sent without them.
        CreateClaimSheet blank;
        // A new sheet starts with type OTHER.
        QCOMPARE(blank.type(), QStringLiteral("OTHER"));
        blank.setProperty("title", QStringLiteral("Ascensor"));
        // A whitespace-only description counts as missing. Submit stops with MissingFields, and
        // loading never turns on.
        blank.setProperty("description", QStringLiteral("   "));
        blank.submit();
        QCOMPARE(blank.error(), CreateClaimSheet::MissingFields);
        QVERIFY(!blank.loading());
        // The title is sent padded with spaces; the resident list shows it trimmed.
        QVERIFY(file(QStringLiteral("ELEVATOR"), QStringLiteral(" Ascensor detenido "), QStringLiteral("En el piso 4.")));

        ResidentReclamosScreen mine;
        mine.load();
        QVERIFY(loaded(mine));
        // Takes the first row as the claim just filed, relying on newest-first order.
        const ResidentClaim filed = mine.claims().first();
        QCOMPARE(filed.title, QStringLiteral("Ascensor detenido"));
        QCOMPARE(filed.typeLabel(), QStringLiteral("Ascensor"));
        QCOMPARE(filed.statusLabel(), QStringLiteral("Abierto"));
        // A freshly filed claim already carries one update entry.
        QCOMPARE(filed.updates.size(), 1);

        // The administrator answers with a blank reply.
        QVERIFY(signInAs(Admin));
        std::unique_ptr<AdminReclamosScreen> list(startedAdminList());
        // The admin list is likewise taken as newest first.
        const Claim claim = list->claims().items().first();
        QCOMPARE(claim.title, QStringLiteral("Ascensor detenido"));
        // The subtitle joins the resident's unit and full name with a middle dot.
        QCOMPARE(claim.subtitle(), QStringLiteral("Unidad A-102 · María Quispe Mamani"));
        ClaimDetailSheet detail;
        detail.setProperty("buildingId", SanIsidro);
        // The claim goes in as a QVariant, the same form a sheet request carries.
        detail.setClaim(QVariant::fromValue(claim));
        // A blank reply does not block the status change; the resident later sees a default
        // message instead.
        detail.setProperty("reply", QStringLiteral("   "));
        QSignalSpy closed(&detail, &ScreenBase::finished);
        detail.changeStatus(QStringLiteral("IN_PROGRESS"));
        // changingStatus is already true before the reply arrives. Success then emits
        // finished(true), which closes the sheet.
        QVERIFY(detail.changingStatus());
        QTRY_COMPARE(closed.count(), 1);
        QVERIFY(closed.at(0).at(0).toBool());

        QVERIFY(signInAs(Maria));
        mine.load();
        QVERIFY(loaded(mine));
        const ResidentClaim followed = mine.claims().first();
        QCOMPARE(followed.statusLabel(), QStringLiteral("En progreso"));
        QCOMPARE(followed.updates.size(), 2);
        // Because the reply was blank, the new update carries a generic message together with the
        // new status label.
        QCOMPARE(followed.updates.last().message, QStringLiteral("Estado actualizado"));
        QCOMPARE(followed.updates.last().statusLabel(), QStringLiteral("En progreso"));
    }

    void admin_pagingAndFilters()
    {
        // Enough claims for a second page.
        QVERIFY(signInAs(Carlos));
        // Eighteen new claims, on top of what the building already holds, push the list past one
        // page.
        for (int i = 1; i <= 18; ++i)
            QVERIFY(file(QStringLiteral("CLEANING"), QStringLiteral("Limpieza %1").arg(i), QStringLiteral("Pasillo sucio")));
        QVERIFY(signInAs(Admin));
        std::unique_ptr<AdminReclamosScreen> list(startedAdminList());
        // The first load holds exactly PageSize claims and reports more.
        QCOMPARE(list->claims().loadedCount(), AdminReclamosScreen::PageSize);
        QVERIFY(list->claims().hasMore());
        list->loadMore();
        QVERIFY(loaded(*list));
        // loadMore appends the second page rather than replacing the first. Since page 2 is the
        // last page, hasMore turns false.
        QVERIFY(list->claims().loadedCount() > AdminReclamosScreen::PageSize);
        QCOMPARE(list->claims().page(), 2);
        QVERIFY(!list->claims().hasMore());
        // A refresh shows page 1 again, not page 2 alone.
        list->load();
        QVERIFY(loaded(*list));
        QCOMPARE(list->claims().loadedCount(), AdminReclamosScreen::PageSize);
        QCOMPARE(list->claims().page(), 1);

        // Filters apply to what is held, with no request.
        QSignalSpy requests(list.get(), &ScreenBase::loadingChanged);
        // Only held claims are filtered. count() is the visible size and loadedCount() the held
        // size.
        list->setPriorityFilter(QStringLiteral("MEDIUM"));
        QVERIFY(list->claims().count() > 0);
        for (const Claim &c : list->claims().visibleItems())
            QCOMPARE(c.priority, QStringLiteral("MEDIUM"));
        list->setStatusFilter(QStringLiteral("CLOSED"));
        list->setPriorityFilter(QStringLiteral("HIGH"));
        // Filters combine: CLOSED together with HIGH matches nothing that is held.
        QCOMPARE(list->claims().count(), 0);
        QCOMPARE(requests.count(), 0);
        QVariantList chips = list->statusChips();
        // Five status chips. After choosing CLOSED the fifth one is selected.
        QCOMPARE(chips.size(), 5);
        QVERIFY(chips.at(4).value<ChipOption>().selected);
        // Empty strings clear both filters. The visible count returns to the held count, and the
        // first priority chip is selected again.
        list->setStatusFilter(QString());
        list->setPriorityFilter(QString());
        QCOMPARE(list->claims().count(), list->claims().loadedCount());
        QVERIFY(list->priorityChips().first().value<ChipOption>().selected);

        // The provider options come from the users list.
        QTRY_VERIFY(!list->providers().isEmpty());
        QStringList names;
        for (const ProviderOption &p : list->providers())
            names << p.name;
        // Compared as sets, so the order in which providers come back does not matter.
        QCOMPARE(QSet<QString>(names.begin(), names.end()),
                 (QSet<QString>{"Miguel Chávez Ramos", "Raúl Paredes Lima"}));
    }

    void admin_assigns()
    {
        std::unique_ptr<AdminReclamosScreen> list(startedAdminList());
        QTRY_VERIFY(!list->providers().isEmpty());
        QVariantList providers;
        for (const ProviderOption &p : list->providers())
            providers << QVariant::fromValue(p);
        SheetView *view = nullptr;
        // open asks the navigator for a sheet instead of building one, so the spy catches the
        // request.
        QSignalSpy sheets(&navigator(), &Navigator::sheetRequested);
        // The claim is made held first, because filters only see loaded claims.
        QVERIFY(held(*list, QStringLiteral("clm-tds-4")));
        // clm-tds-4 must be URGENT to survive this filter; the id passed to open comes from the
        // visible list.
        list->setPriorityFilter(QStringLiteral("URGENT"));
        // Kept in a named list so the pointer from claimWithId stays valid.
        const QList<Claim> shown = list->claims().visibleItems();
        const Claim *noise = claimWithId(shown, QStringLiteral("clm-tds-4"));
        QVERIFY(noise);
        list->open(noise->id);
        // Exactly one request, whose properties carry the claim and the providers list.
        QCOMPARE(sheets.count(), 1);
        auto *request = sheets.at(0).at(0).value<SheetRequest *>();

        ClaimDetailSheet detail;
        detail.setProperty("buildingId", SanIsidro);
        // The sheet is filled from the request's properties, as a real sheet view would do.
        detail.setClaim(request->properties().value("claim"));
        detail.setProviders(request->properties().value("providers").toList());
        view = new SheetView(&detail);
        // After attach, the request is marked done once the assignment completes, which the wait
        // below relies on.
        request->attach(view);
        // No assignee yet: the index is -1 and the hint reads as unassigned.
        QCOMPARE(detail.providerIndex(), -1);
        QCOMPARE(detail.providerHint(), QStringLiteral("Sin asignar"));
        // indexOf returns qsizetype, hence the cast; -1 here would mean the name is not offered.
        const int raul = int(detail.providerNames().indexOf(QStringLiteral("Raúl Paredes Lima")));
        detail.assign(raul);
        // The flag is set while the assignment request is pending.
        QVERIFY(detail.assigning());
        QTRY_VERIFY(request->done());
        // The list reloads from page 1 and shows the assignee.
        QVERIFY(loaded(*list));
        const Claim *assigned = held(*list, QStringLiteral("clm-tds-4"));
        QVERIFY(assigned);
        // assigneeText shows the provider's user id, not the name.
        QCOMPARE(assigned->assigneeText(), QStringLiteral("usr-tds-servicios"));
        ClaimDetailSheet again;
        again.setClaim(QVariant::fromValue(*assigned));
        again.setProviders(providers);
        // A fresh sheet derives its selected index from the claim's assignee, matching the index
        // chosen earlier.
        QCOMPARE(again.providerIndex(), raul);
        // Deleted while detail still lives, because the view only points at it.
        delete view;

        // Without providers the drop-down says so.
        ClaimDetailSheet none;
        none.setClaim(QVariant::fromValue(*assigned));
        // Without a setProviders call the list stays empty.
        QVERIFY(!none.hasProviders());
        QCOMPARE(none.providerHint(), QStringLiteral("No hay proveedores registrados"));
        QCOMPARE(none.providerIndex(), -1);
    }

    void provider_resolvesWithAPhoto()
    {
        QVERIFY(signInAs(Miguel));
        ProviderReclamosScreen home;
        home.load();
        QVERIFY(loaded(home));
        // The provider home holds only claims assigned to this user: clm-tds-1, but not clm-tds-5.
        QVERIFY(claimWithId(home.claims(), QStringLiteral("clm-tds-1")));
        QVERIFY(!claimWithId(home.claims(), QStringLiteral("clm-tds-5")));
        // Loading the home publishes figures to the widget store; QTRY allows for that arriving
        // after the load.
        QTRY_COMPARE(widget().store().value("kavelo_role"), QStringLiteral("PROVIDER"));
        QCOMPARE(widget().store().value("kavelo_name"), QStringLiteral("Miguel"));
        // kavelo_claims holds the count of OPEN claims, and kavelo_alert the first claim's title.
        QCOMPARE(widget().store().value("kavelo_claims"), QString::number(home.countOf(QStringLiteral("OPEN"))));
        QCOMPARE(widget().store().value("kavelo_alert"), home.claims().first().title);
        // Kept so the test can check later that resolving one claim lowers this count by one.
        const QString openBefore = widget().store().value("kavelo_claims");

        QSignalSpy sheets(&navigator(), &Navigator::sheetRequested);
        home.open(QStringLiteral("clm-tds-1"));
        QCOMPARE(sheets.count(), 1);
        auto *request = sheets.at(0).at(0).value<SheetRequest *>();
        ProviderClaimSheet sheet;
        sheet.setClaim(request->properties().value("claim"));
        // Declared after sheet, so it is destroyed first and never outlives the screen it points
        // at.
        SheetView view(&sheet);
        request->attach(&view);
        // An open claim starts at "En proceso".
        QCOMPARE(sheet.status(), QStringLiteral("IN_PROGRESS"));
        // Photos are optional for IN_PROGRESS and required once RESOLVED is chosen; the label
        // follows the status.
        QCOMPARE(sheet.photosLabel(), QStringLiteral("Fotos de evidencia (opcional)"));
        sheet.setStatus(QStringLiteral("RESOLVED"));
        QCOMPARE(sheet.photosLabel(), QStringLiteral("Fotos de evidencia (obligatorio)"));
        // The note is asked for before the photo.
        sheet.submit();
        QCOMPARE(sheet.error(), ProviderClaimSheet::NoteRequired);
        sheet.setProperty("note", QStringLiteral(" Se cambió la válvula "));
        sheet.submit();
        // With a note but no photo the error becomes PhotoRequired. Neither failure starts a
        // request.
        QCOMPARE(sheet.error(), ProviderClaimSheet::PhotoRequired);
        QVERIFY(!sheet.loading());

        picker().next = PickedImage{pngBytes(), QStringLiteral("foto.png"), QStringLiteral("image/png")};
        sheet.addPhoto();
        // The flags are separate: adding a photo sets uploading but not saving.
        QVERIFY(sheet.uploading());
        QVERIFY(!sheet.saving());
        // The upload also drives loading, so loaded waits for it.
        QVERIFY(loaded(sheet));
        QCOMPARE(sheet.photos().size(), 1);
        // photos holds the URL returned by the server, not the local file name.
        QVERIFY(sheet.photos().first().contains(QStringLiteral("/uploads/claim-evidence/")));
        sheet.submit();
        QTRY_VERIFY(request->done());
        // The list reloads and publishes again: one open claim less.
        QTRY_VERIFY(!home.loading());
        // Dereferenced inside QTRY, so clm-tds-1 must stay in the provider's list after it is
        // resolved.
        QTRY_COMPARE(claimWithId(home.claims(), QStringLiteral("clm-tds-1"))->status, QStringLiteral("RESOLVED"));
        QTRY_COMPARE(widget().store().value("kavelo_claims"), QString::number(openBefore.toInt() - 1));
        // For the provider role, kavelo_pending_fees carries the IN_PROGRESS count.
        QCOMPARE(widget().store().value("kavelo_pending_fees"), QString::number(home.countOf(QStringLiteral("IN_PROGRESS"))));

        // Resolved: the sheet is read-only now.
        ProviderClaimSheet done;
        done.setClaim(QVariant::fromValue(*claimWithId(home.claims(), QStringLiteral("clm-tds-1"))));
        // Resolved claims open read-only. Submit then does nothing: no request is made and no
        // error is set.
        QVERIFY(done.readOnly());
        done.setProperty("note", QStringLiteral("Otra vez"));
        done.submit();
        QVERIFY(!done.loading());
        QVERIFY(!done.hasError());

        // The administrator sees the evidence.
        QVERIFY(signInAs(Admin));
        // Back as Admin, the claim is found by paging, and it carries the one uploaded URL.
        std::unique_ptr<AdminReclamosScreen> list(startedAdminList());
        const Claim *resolved = held(*list, QStringLiteral("clm-tds-1"));
        QVERIFY(resolved);
        QCOMPARE(resolved->evidencePhotoUrls.size(), 1);
    }

    void provider_inProgressWithoutPhotos()
    {
        // A claim of its own, assigned to Raúl by the administrator.
        QVERIFY(signInAs(Carlos));
        QVERIFY(file(QStringLiteral("WATER"), QStringLiteral("Baja presión"), QStringLiteral("Poca agua en la ducha.")));
        QVERIFY(signInAs(Admin));
        std::unique_ptr<AdminReclamosScreen> list(startedAdminList());
        QTRY_VERIFY(!list->providers().isEmpty());
        // Again the newest claim is taken from the front of the admin list.
        const Claim filed = list->claims().items().first();
        QCOMPARE(filed.title, QStringLiteral("Baja presión"));
        QVariantList providers;
        for (const ProviderOption &p : list->providers())
            providers << QVariant::fromValue(p);
        ClaimDetailSheet detail;
        detail.setProperty("buildingId", SanIsidro);
        detail.setClaim(QVariant::fromValue(filed));
        detail.setProviders(providers);
        QSignalSpy assigned(&detail, &ScreenBase::finished);
        // The index of that provider in the drop-down's name list.
        detail.assign(int(detail.providerNames().indexOf(QStringLiteral("Raúl Paredes Lima"))));
        QTRY_COMPARE(assigned.count(), 1);

        QVERIFY(signInAs(Raul));
        ProviderReclamosScreen home;
        home.load();
        QVERIFY(loaded(home));
        const Claim *mine = claimWithId(home.claims(), filed.id);
        QVERIFY(mine);
        ProviderClaimSheet sheet;
        sheet.setClaim(QVariant::fromValue(*mine));
        // A claim not yet worked on sets the provider sheet's default status to IN_PROGRESS.
        QCOMPARE(sheet.status(), QStringLiteral("IN_PROGRESS"));
        sheet.setProperty("note", QStringLiteral(" Revisé la bomba "));
        // body is static and builds the request JSON from status, note and photos. The note is
        // trimmed, and an empty photo list is still sent as an empty array.
        QCOMPARE(ProviderClaimSheet::body(sheet.status(), sheet.property("note").toString(), sheet.photos()),
                 QJsonObject({{"status", "IN_PROGRESS"}, {"message", "Revisé la bomba"}, {"evidencePhotoUrls", QJsonArray()}}));
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        QVERIFY(loaded(sheet));
        // IN_PROGRESS needs no photo, so the note alone is enough for a successful save.
        QCOMPARE(finished.count(), 1);
        home.load();
        QVERIFY(loaded(home));
        QCOMPARE(claimWithId(home.claims(), filed.id)->providerStatusLabel(), QStringLiteral("En proceso"));
        // Not yet resolved: "Resuelto" comes chosen the next time.
        ProviderClaimSheet next;
        next.setClaim(QVariant::fromValue(*claimWithId(home.claims(), filed.id)));
        // This contrasts with the read-only sheet a resolved claim gets.
        QCOMPARE(next.status(), QStringLiteral("RESOLVED"));
        QVERIFY(!next.readOnly());
    }

    // One row per message of the claim screens, each failure produced by the
    // server's test controls.
    void failures_data()
    {
        // action selects the branch taken in failures().
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("method");
        // method plus this path, with * standing for ids, tell the server which request to answer
        // with an error.
        QTest::addColumn<QString>("pattern");
        // The screen's constant text, expected either in error() or on the message bar.
        QTest::addColumn<QString>("message");
        QTest::newRow("admin load") << "adminLoad" << "GET" << "/buildings/*/claims" << AdminReclamosScreen::LoadError;
        QTest::newRow("assign") << "assign" << "PATCH" << "/buildings/*/claims/*/assign" << ClaimDetailSheet::AssignError;
        QTest::newRow("status") << "status" << "PATCH" << "/buildings/*/claims/*/status" << ClaimDetailSheet::StatusError;
        QTest::newRow("resident load") << "residentLoad" << "GET" << "/me/claims" << ResidentReclamosScreen::LoadError;
        QTest::newRow("resident create") << "create" << "POST" << "/me/claims" << CreateClaimSheet::SendError;
        QTest::newRow("provider load") << "providerLoad" << "GET" << "/me/provider/claims" << ProviderReclamosScreen::LoadError;
        QTest::newRow("provider update") << "providerSave" << "PATCH" << "/me/provider/claims/*" << ProviderClaimSheet::SaveError;
        QTest::newRow("evidence upload") << "upload" << "POST" << "/uploads/image" << ProviderClaimSheet::UploadError;
    }

    void failures()
    {
        QFETCH(QString, action);
        QFETCH(QString, method);
        QFETCH(QString, pattern);
        QFETCH(QString, message);
        // Action failures (assign, status, upload) report on the message bar; load and submit
        // failures report through error().
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);

        if (action == u"adminLoad") {
            std::unique_ptr<AdminReclamosScreen> list(startedAdminList());
            const int held = list->claims().loadedCount();
            // Queued after the first load, so only the reload receives the 500.
            QVERIFY(server().queueFault(method, pattern, 500));
            list->load();
            QVERIFY(loaded(*list));
            QCOMPARE(list->error(), message);
            // A failed reload keeps the claims already held.
            QCOMPARE(list->claims().loadedCount(), held);
        } else if (action == u"assign" || action == u"status") {
            std::unique_ptr<AdminReclamosScreen> list(startedAdminList());
            QTRY_VERIFY(!list->providers().isEmpty());
            ClaimDetailSheet detail;
            detail.setProperty("buildingId", SanIsidro);
            // Providers are loaded and the claim is held before the fault is queued, so only the
            // assign or status request fails.
            const Claim *light = held(*list, QStringLiteral("clm-tds-2"));
            QVERIFY(light);
            detail.setClaim(QVariant::fromValue(*light));
            QVariantList providers;
            for (const ProviderOption &p : list->providers())
                providers << QVariant::fromValue(p);
            detail.setProviders(providers);
            QSignalSpy finished(&detail, &ScreenBase::finished);
            QVERIFY(server().queueFault(method, pattern, 500));
            // Index 0 is simply the first provider; the request fails regardless.
            if (action == u"assign")
                detail.assign(0);
            else
                detail.changeStatus(QStringLiteral("CLOSED"));
            QTRY_COMPARE(bar.count(), 1);
            QCOMPARE(bar.at(0).at(0).toString(), message);
            QCOMPARE(finished.count(), 0); // the sheet stays open
            // Both busy flags drop after the failure, so the user can try again.
            QVERIFY(!detail.assigning() && !detail.changingStatus());
        } else if (action == u"residentLoad" || action == u"create") {
            QVERIFY(signInAs(Maria));
            // Queued before either action; only the first matching request fails.
            QVERIFY(server().queueFault(method, pattern, 500));
            if (action == u"residentLoad") {
                ResidentReclamosScreen screen;
                screen.load();
                QVERIFY(loaded(screen));
                QCOMPARE(screen.error(), message);
                screen.load(); // the retry
                QVERIFY(loaded(screen));
                // The fault was consumed by the first load, so the retry succeeds and clears the
                // error.
                QVERIFY(!screen.hasError());
                QVERIFY(!screen.claims().isEmpty());
            } else {
                CreateClaimSheet sheet;
                sheet.setType(QStringLiteral("SECURITY"));
                sheet.setProperty("title", QStringLiteral("Puerta abierta"));
                sheet.setProperty("description", QStringLiteral("La reja queda abierta."));
                QSignalSpy finished(&sheet, &ScreenBase::finished);
                sheet.submit();
                QVERIFY(loaded(sheet));
                QCOMPARE(sheet.error(), message);
                QCOMPARE(finished.count(), 0);
                // On a send failure the sheet keeps the type and both texts for a retry.
                QCOMPARE(sheet.type(), QStringLiteral("SECURITY"));
                QCOMPARE(sheet.property("title").toString(), QStringLiteral("Puerta abierta"));
                QCOMPARE(sheet.property("description").toString(), QStringLiteral("La reja queda abierta."));
            }
        } else if (action == u"providerLoad") {
            QVERIFY(signInAs(Raul));
            QVERIFY(server().queueFault(method, pattern, 500));
            ProviderReclamosScreen home;
            home.load();
            QVERIFY(loaded(home));
            QCOMPARE(home.error(), message);
            // The short wait gives any late publish a chance to land before the store is checked
            // as empty.
            QTest::qWait(50);
            QVERIFY(widget().store().isEmpty()); // nothing published
        } else {
            // This user holds clm-tds-2, which the provider sheet needs.
            QVERIFY(signInAs(Miguel));
            ProviderReclamosScreen home;
            home.load();
            QVERIFY(loaded(home));
            ProviderClaimSheet sheet;
            // Dereferenced unchecked: clm-tds-2 must be in this provider's list.
            sheet.setClaim(QVariant::fromValue(*claimWithId(home.claims(), QStringLiteral("clm-tds-2"))));
            sheet.setProperty("note", QStringLiteral("Cambié el foco"));
            // The picker is primed for both branches.
            picker().next = PickedImage{pngBytes(), QStringLiteral("foco.png"), QStringLiteral("image/png")};
            if (action == u"upload") {
                // bar watches the navigator of the fixture that signInAs just replaced, so a spy
                // on the new navigator is needed.
                QSignalSpy providerBar(&navigator(), &Navigator::messageRequested);
                QVERIFY(server().queueFault(method, pattern, 500));
                sheet.addPhoto();
                QVERIFY(loaded(sheet));
                QCOMPARE(providerBar.count(), 1);
                QCOMPARE(providerBar.at(0).at(0).toString(), message);
                // A failed upload adds no photo.
                QVERIFY(sheet.photos().isEmpty());
            } else {
                sheet.addPhoto();
                QVERIFY(loaded(sheet));
                QCOMPARE(sheet.photos().size(), 1);
                // The fault is queued only after the upload succeeded, so only the save fails.
                QVERIFY(server().queueFault(method, pattern, 500));
                QSignalSpy finished(&sheet, &ScreenBase::finished);
                sheet.submit();
                QVERIFY(loaded(sheet));
                QCOMPARE(sheet.error(), message);
                QCOMPARE(finished.count(), 0);
                // Note, status and photos stay.
                QCOMPARE(sheet.property("note").toString(), QStringLiteral("Cambié el foco"));
                QCOMPARE(sheet.status(), QStringLiteral("RESOLVED"));
                QCOMPARE(sheet.photos().size(), 1);
            }
        }
    }
};

KAVELO_TEST_MAIN(TestClaimScreens)
#include "tst_claim_screens.moc"
