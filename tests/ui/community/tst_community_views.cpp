// The booking and claim views load offscreen for each role that sees them,
// in light and dark, without a QML warning; taps and typing reach the class.
// KAVELO_RENDER_DIR=<folder> also writes each view as PNGs.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "KavTheme.h"
#include "models/community/Claim.h"
#include "models/community/CommonArea.h"
#include "models/community/ResidentClaim.h"
#include "screens/Navigator.h"
#include "screens/community/AdminReclamosScreen.h"
#include "screens/community/AdminReservasScreen.h"
#include "screens/community/AreaFormSheet.h"
#include "screens/community/CreateBookingSheet.h"
#include "screens/community/CreateClaimSheet.h"
#include "screens/community/ProviderClaimSheet.h"
#include "screens/community/ProviderReclamosScreen.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

using namespace kavelo::test;

namespace {

// QJsonDocument::fromJson returns a null document on malformed text, so a typo in a fixture yields
// an empty object rather than an error.
QJsonObject obj(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// The pool fixture sets requiresApproval to false; the hall fixture leaves that key out and adds
// bookingCost 150, so together they cover both approval cases.
const char *kPool = R"({"id":"area-tds-piscina","name":"Piscina","capacity":20,"requiresApproval":false})";
const char *kHall = R"({"id":"area-tds-salon","name":"Salón de eventos","capacity":50,"bookingCost":150})";

} // namespace

// Each slot signs in as one account, loads one QML view by name with its starting properties,
// waits for named items and then checks the backing class reached through logicOf. One server
// process serves every slot; it is started in initTestCase and dropped in cleanupTestCase.
class TestCommunityViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    // Signs in against the shared server's base URL as the given account; callers QVERIFY the
    // result before using it.
    std::unique_ptr<UiHarness> as(const QString &email)
    {
        return signedInHarness(m_server->baseUrl(), email);
    }

private slots:
    // A failure here reports the process's errorString, and QtTest then runs none of the test
    // functions.
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init()
    {
        // Any warning at all fails the test. QtTest drops failOnWarning patterns after each test
        // function, so the pattern is set again before every one.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // Each test starts in the light theme, whatever theme the test before it left behind.
        KavTheme::instance()->setDark(false);
    }

    void cleanupTestCase() { m_server.reset(); }

    void adminBookings()
    {
        // The company admin account; bld-tds-1 is expected to hold a booking awaiting a decision,
        // hence the Aprobar and Rechazar buttons.
        auto ui = as(QStringLiteral("empresa@torres-del-sol.pe"));
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminReservasScreenView"), {{"buildingId", "bld-tds-1"}}));
        auto *screen = logicOf<AdminReservasScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("Aprobar")));
        QVERIFY(ui->findByName(QStringLiteral("Rechazar")));
        showBothThemes(*ui, QStringLiteral("AdminReservasScreen"));

        // The areas tab is built when first shown.
        QVERIFY(!screen->areasShown());
        QVERIFY(ui->tapName(QStringLiteral("ÁREAS COMUNES")));
        // Index 1 is the areas tab; QTRY because the current tab settles only after the tap is
        // processed.
        QTRY_COMPARE(screen->currentTab(), 1);
        QVERIFY(ui->waitForName(QStringLiteral("Piscina")));
        QVERIFY(ui->findByName(QStringLiteral("Requiere aprobación")));
        showBothThemes(*ui, QStringLiteral("AdminReservasScreen-areas"));

        // The spy is attached before the taps, so each tap that asks for a sheet adds exactly one:
        // editing the pool, then creating a new area.
        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        QVERIFY(ui->tapName(QStringLiteral("Editar Piscina")));
        QCOMPARE(sheets.count(), 1);
        QVERIFY(ui->tapName(QStringLiteral("Nueva área común")));
        QCOMPARE(sheets.count(), 2);
    }

    void adminBookingsEmpty()
    {
        auto ui = as(QStringLiteral("empresa@torres-del-sol.pe"));
        QVERIFY(ui);
        // bld-tds-3 is expected to have no bookings, so the empty state shows its title and
        // message joined into one name.
        QVERIFY(ui->loadView(QStringLiteral("AdminReservasScreenView"), {{"buildingId", "bld-tds-3"}}));
        QVERIFY(ui->waitForName(QStringLiteral("Sin reservas. Todavía no hay reservas de áreas comunes.")));
        showBothThemes(*ui, QStringLiteral("AdminReservasScreen-empty"));
    }

    void areaForm()
    {
        auto ui = as(QStringLiteral("empresa@torres-del-sol.pe"));
        QVERIFY(ui);
        // Passing the hall as the area opens the sheet in edit mode with the hall's values filled
        // in.
        QVERIFY(ui->loadView(QStringLiteral("AreaFormSheetView"),
                             {{"buildingId", "bld-tds-1"}, {"area", QVariant::fromValue(CommonArea::fromJson(obj(kHall)))}}));
        auto *sheet = logicOf<AreaFormSheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->waitForName(QStringLiteral("Editar área")));
        // bookingCost 150 is shown with one decimal, as "150.0".
        QCOMPARE(sheet->property("cost").toString(), QStringLiteral("150.0"));
        // The test expects a single tap on the approval switch to leave requiresApproval false.
        QVERIFY(ui->tapName(QStringLiteral("Requiere aprobación")));
        QCOMPARE(sheet->property("requiresApproval").toBool(), false);
        // Typing adds to the current text: "150.0" plus "x" gives "150.0x", which is not a number,
        // so saving shows CostNotANumber instead of going ahead.
        QVERIFY(ui->typeIntoName(QStringLiteral("Costo (S/)"), QStringLiteral("x")));
        QCOMPARE(sheet->property("cost").toString(), QStringLiteral("150.0x"));
        QVERIFY(ui->tapName(QStringLiteral("Guardar")));
        QVERIFY(ui->waitForName(AreaFormSheet::CostNotANumber));
        showBothThemes(*ui, QStringLiteral("AreaFormSheet-invalid"));
    }

    void residentBookings()
    {
        // The resident account; its bookings are expected to include the hall and one cancelled
        // booking.
        auto ui = as(QStringLiteral("residente@torres-del-sol.pe"));
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("ResidentReservasScreenView")));
        QVERIFY(ui->waitForName(QStringLiteral("Salón de eventos")));
        QVERIFY(ui->findByName(QStringLiteral("Cancelada")));
        showBothThemes(*ui, QStringLiteral("ResidentReservasScreen"));
        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        QVERIFY(ui->tapName(QStringLiteral("Nueva reserva")));
        QCOMPARE(sheets.count(), 1);
    }

    void bookingSheet()
    {
        auto ui = as(QStringLiteral("residente@torres-del-sol.pe"));
        QVERIFY(ui);
        // The hall is listed first, and the expected label below describes the hall, not the pool.
        const QVariantList areas{QVariant::fromValue(CommonArea::fromJson(obj(kHall))),
                                 QVariant::fromValue(CommonArea::fromJson(obj(kPool)))};
        QVERIFY(ui->loadView(QStringLiteral("CreateBookingSheetView"), {{"areas", areas}}));
        auto *sheet = logicOf<CreateBookingSheet>(*ui);
        QVERIFY(sheet);
        // The hall has no requiresApproval key and a bookingCost of 150; the sheet is expected to
        // show it as needing approval at S/ 150.0.
        QVERIFY(ui->waitForName(QStringLiteral("Requiere aprobación del admin · Costo: S/ 150.0")));
        QVERIFY(ui->findByName(QStringLiteral("10:00")));
        // The day label depends on the current date, so it is read from the class instead of being
        // written out.
        QVERIFY(ui->findByName(sheet->dayText()));
        showBothThemes(*ui, QStringLiteral("CreateBookingSheet"));

        // The time picker sets "Hasta"; cancelling the day picker keeps the day.
        QVERIFY(ui->tapName(QStringLiteral("12:00")));
        // "Minutos" only exists while the time picker is open, so it shows that the tap opened the
        // picker.
        QVERIFY(ui->waitForName(QStringLiteral("Minutos")));
        showBothThemes(*ui, QStringLiteral("CreateBookingSheet-time"));
        QVERIFY(ui->tapName(QStringLiteral("Aceptar")));
        QTRY_VERIFY(!ui->findByName(QStringLiteral("Minutos")));
        QCOMPARE(sheet->endText(), QStringLiteral("12:00"));
        // The day is saved before the day picker opens, so cancelling can be checked against it.
        const QDate day = sheet->day();
        QVERIFY(ui->tapName(sheet->dayText()));
        QVERIFY(ui->waitForName(QStringLiteral("Mes siguiente")));
        showBothThemes(*ui, QStringLiteral("CreateBookingSheet-day"));
        QVERIFY(ui->tapName(QStringLiteral("Cancelar")));
        QTRY_VERIFY(!ui->findByName(QStringLiteral("Mes siguiente")));
        QCOMPARE(sheet->day(), day);
    }

    void adminClaims()
    {
        auto ui = as(QStringLiteral("empresa@torres-del-sol.pe"));
        QVERIFY(ui);
        // Admin view of the claims in bld-tds-1, each shown with its unit and resident on one
        // line.
        QVERIFY(ui->loadView(QStringLiteral("AdminReclamosScreenView"), {{"buildingId", "bld-tds-1"}}));
        auto *screen = logicOf<AdminReclamosScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("Fuga de agua en el baño")));
        QVERIFY(ui->findByName(QStringLiteral("Unidad A-301 · Luis García Torres")));
        showBothThemes(*ui, QStringLiteral("AdminReclamosScreen"));

        QVERIFY(ui->tapName(QStringLiteral("Alta")));
        // The Alta chip maps to the HIGH priority code.
        QCOMPARE(screen->priorityFilter(), QStringLiteral("HIGH"));
        QVERIFY(ui->tapName(QStringLiteral("Cerrado")));
        // Adding the Cerrado status filter on top of HIGH leaves no claims, so the filtered empty
        // message shows.
        QVERIFY(ui->waitForName(QStringLiteral("Sin reclamos. No hay reclamos con estos filtros.")));
        showBothThemes(*ui, QStringLiteral("AdminReclamosScreen-filtered"));
        QVERIFY(ui->tapName(QStringLiteral("Todos")));
        QVERIFY(ui->tapName(QStringLiteral("Todas")));

        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        QVERIFY(ui->tapName(QStringLiteral("Fuga de agua en el baño")));
        QCOMPARE(sheets.count(), 1);
    }

    void claimDetail()
    {
        auto ui = as(QStringLiteral("empresa@torres-del-sol.pe"));
        QVERIFY(ui);
        // A RESOLVED claim whose assignee id matches the one provider option passed below.
        QJsonObject json = obj(R"({"id":"clm-tds-3","title":"Puerta del ascensor","description":"Se cerraba muy rápido.",)"
                               R"("status":"RESOLVED","priority":"LOW","assignee":{"id":"usr-tds-proveedor"}})");
        // The photos as data URLs, so that nothing is fetched.
        QImage photo(48, 48, QImage::Format_RGB32);
        // A solid 48 by 48 image saved as PNG into the byte array through the QBuffer; its base64
        // becomes the data URL.
        photo.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "PNG");
        const QString url = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
        // The same URL twice gives the sheet two evidence photos.
        json.insert("evidencePhotoUrls", QJsonArray{url, url});
        const Claim claim = Claim::fromJson(json);
        // The only provider offered, with the same id as the claim's assignee.
        const QVariantList providers{
            QVariant::fromValue(ProviderOption::fromJson(obj(R"({"id":"usr-tds-proveedor","name":"Miguel","lastName":"Chávez Ramos"})")))};
        QVERIFY(ui->loadView(QStringLiteral("ClaimDetailSheetView"),
                             {{"buildingId", "bld-tds-1"}, {"claim", QVariant::fromValue(claim)}, {"providers", providers}}));
        QVERIFY(ui->waitForName(QStringLiteral("EVIDENCIA DEL PROVEEDOR")));
        QVERIFY(ui->findByName(QStringLiteral("CAMBIAR ESTADO")));
        showBothThemes(*ui, QStringLiteral("ClaimDetailSheet"));
    }

    void residentClaims()
    {
        auto ui = as(QStringLiteral("residente@torres-del-sol.pe"));
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("ResidentReclamosScreenView")));
        QVERIFY(ui->waitForName(QStringLiteral("Luz del pasillo quemada")));
        showBothThemes(*ui, QStringLiteral("ResidentReclamosScreen"));
        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        // Opening the claim and then starting a new one each ask for one sheet, giving two.
        QVERIFY(ui->tapName(QStringLiteral("Luz del pasillo quemada")));
        QVERIFY(ui->tapName(QStringLiteral("Nuevo reclamo")));
        QCOMPARE(sheets.count(), 2);
    }

    void residentClaimDetail()
    {
        auto ui = as(QStringLiteral("residente@torres-del-sol.pe"));
        QVERIFY(ui);
        // The updates run OPEN then IN_PROGRESS; the later message is looked for in the follow-up
        // section.
        const ResidentClaim claim = ResidentClaim::fromJson(obj(
            R"({"title":"Luz del pasillo quemada","description":"No enciende.","type":"ELECTRICITY","status":"IN_PROGRESS",)"
            R"("updates":[{"message":"Reclamo recibido","status":"OPEN"},{"message":"El técnico pasará mañana","status":"IN_PROGRESS"}]})"));
        QVERIFY(ui->loadView(QStringLiteral("ResidentClaimSheetView"), {{"claim", QVariant::fromValue(claim)}}));
        QVERIFY(ui->waitForName(QStringLiteral("SEGUIMIENTO")));
        QVERIFY(ui->findByName(QStringLiteral("El técnico pasará mañana")));
        showBothThemes(*ui, QStringLiteral("ResidentClaimSheet"));
    }

    void createClaim()
    {
        auto ui = as(QStringLiteral("residente@torres-del-sol.pe"));
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("CreateClaimSheetView")));
        auto *sheet = logicOf<CreateClaimSheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->tapName(QStringLiteral("Ruido")));
        // The Ruido chip sets the type code NOISE.
        QCOMPARE(sheet->type(), QStringLiteral("NOISE"));
        // Only the title is filled in, so sending stops with MissingFields.
        QVERIFY(ui->typeIntoName(QStringLiteral("Título"), QStringLiteral("Fiesta")));
        QVERIFY(ui->tapName(QStringLiteral("Enviar reclamo")));
        QVERIFY(ui->waitForName(CreateClaimSheet::MissingFields));
        showBothThemes(*ui, QStringLiteral("CreateClaimSheet-invalid"));
    }

    void providerHome()
    {
        auto ui = as(QStringLiteral("proveedor@torres-del-sol.pe"));
        QVERIFY(ui);
        // The provider's list is expected to show the leak claim with its "En proceso" status
        // label.
        QVERIFY(ui->loadView(QStringLiteral("ProviderReclamosScreenView")));
        QVERIFY(ui->waitForName(QStringLiteral("Fuga de agua en el baño")));
        QVERIFY(ui->findByName(QStringLiteral("En proceso")));
        showBothThemes(*ui, QStringLiteral("ProviderReclamosScreen"));
        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        QVERIFY(ui->tapName(QStringLiteral("Fuga de agua en el baño")));
        QCOMPARE(sheets.count(), 1);
    }

    void providerSheet()
    {
        auto ui = as(QStringLiteral("proveedor@torres-del-sol.pe"));
        QVERIFY(ui);
        // An OPEN claim; the sheet is expected to propose IN_PROGRESS as the next status.
        const Claim open = Claim::fromJson(obj(R"({"id":"clm-tds-1","title":"Fuga de agua en el baño","description":"Gotea.","status":"OPEN"})"));
        QVERIFY(ui->loadView(QStringLiteral("ProviderClaimSheetView"), {{"claim", QVariant::fromValue(open)}}));
        auto *sheet = logicOf<ProviderClaimSheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->waitForName(QStringLiteral("NUEVO ESTADO")));
        QVERIFY(ui->findByName(QStringLiteral("Tomar foto")));
        QCOMPARE(sheet->status(), QStringLiteral("IN_PROGRESS"));
        QVERIFY(ui->tapName(QStringLiteral("Resuelto")));
        QCOMPARE(sheet->status(), QStringLiteral("RESOLVED"));
        // Choosing RESOLVED makes evidence photos mandatory, as the label now says.
        QCOMPARE(sheet->photosLabel(), QStringLiteral("Fotos de evidencia (obligatorio)"));
        // No note has been typed, so saving stops at NoteRequired.
        QVERIFY(ui->tapName(QStringLiteral("Guardar")));
        QVERIFY(ui->waitForName(ProviderClaimSheet::NoteRequired));
        showBothThemes(*ui, QStringLiteral("ProviderClaimSheet-invalid"));
    }

    void providerSheetReadOnly()
    {
        auto ui = as(QStringLiteral("proveedor@torres-del-sol.pe"));
        QVERIFY(ui);
        // A CLOSED claim opens read-only: the notice is shown and no Guardar button exists.
        const Claim closed = Claim::fromJson(obj(R"({"id":"clm-tds-3","title":"Puerta del ascensor","status":"CLOSED"})"));
        QVERIFY(ui->loadView(QStringLiteral("ProviderClaimSheetView"), {{"claim", QVariant::fromValue(closed)}}));
        QVERIFY(ui->waitForName(QStringLiteral("Este reclamo ya fue resuelto — no puedes seguir editándolo.")));
        QVERIFY(!ui->findByName(QStringLiteral("Guardar")));
        showBothThemes(*ui, QStringLiteral("ProviderClaimSheet-readonly"));
    }
};

// The class is declared in this .cpp with Q_OBJECT, so its moc output is included at the end.
KAVELO_TEST_MAIN(TestCommunityViews)
#include "tst_community_views.moc"
