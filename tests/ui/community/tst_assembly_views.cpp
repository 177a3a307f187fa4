// The assembly and agenda views load offscreen for each role that sees them,
// in light and dark, without a QML warning; taps and typing reach the class.
// KAVELO_RENDER_DIR=<folder> also writes each view as PNGs.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "KavTheme.h"
#include "models/community/AgendaEvent.h"
#include "screens/Navigator.h"
#include "screens/community/AdminAgendaScreen.h"
#include "screens/community/AdminAsambleasScreen.h"
#include "screens/community/AgendaEventSheet.h"
#include "screens/community/CreateAssemblySheet.h"
#include "screens/community/ResidentAsambleasScreen.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <QSignalSpy>

using namespace kavelo::test;

// One server process serves every case, and each case signs in as the admin or the resident
// through a fresh harness. Some cases change server data, such as activating a draft assembly or
// casting a vote, and all of them share this one server.
class TestAssemblyViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    // Signs in with the given account; each case checks the returned pointer.
    std::unique_ptr<UiHarness> as(const QString &email) { return signedInHarness(m_server->baseUrl(), email); }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        KavTheme::instance()->setDark(false);
    }

    void cleanupTestCase() { m_server.reset(); }

    void adminAssemblies()
    {
        auto ui = as(QStringLiteral("empresa@torres-del-sol.pe"));
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminAsambleasScreenView"), {{"buildingId", "bld-tds-1"}}));
        auto *screen = logicOf<AdminAsambleasScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("Cambio de empresa de vigilancia")));
        // These screens have no page header, so the "Asambleas" title must be absent.
        QVERIFY(!ui->findByName(QStringLiteral("Asambleas"))); // no page header
        QVERIFY(ui->findByName(QStringLiteral("Borrador")));
        // A draft assembly offers the "Activar" button.
        QVERIFY(ui->findByName(QStringLiteral("Activar")));
        showBothThemes(*ui, QStringLiteral("AdminAsambleasScreen"));

        QVERIFY(ui->tapName(QStringLiteral("Activar")));
        // The check retries until loading ends and the first assembly in the list reports ACTIVE.
        QTRY_VERIFY(!screen->loading() && screen->assemblies().first().status == u"ACTIVE");

        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        QVERIFY(ui->tapName(QStringLiteral("Nueva asamblea")));
        QCOMPARE(sheets.count(), 1);
    }

    void createAssemblySheet()
    {
        auto ui = as(QStringLiteral("empresa@torres-del-sol.pe"));
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("CreateAssemblySheetView"), {{"buildingId", "bld-tds-1"}}));
        auto *sheet = logicOf<CreateAssemblySheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->waitForName(QStringLiteral("Nueva asamblea")));
        QVERIFY(ui->typeIntoName(QStringLiteral("Título"), QStringLiteral("Piscina")));
        QCOMPARE(sheet->property("title").toString(), QStringLiteral("Piscina"));
        QVERIFY(ui->typeIntoName(QStringLiteral("Opción 2"), QStringLiteral("No")));
        // "Opción 2" is stored at index 1 of the class's option list.
        QCOMPARE(sheet->options().at(1), QStringLiteral("No"));
        // With two options, the first one offers no delete button. After "Agregar", a third option
        // appears with its own delete button.
        QVERIFY(!ui->findByName(QStringLiteral("Eliminar Opción 1")));
        QVERIFY(ui->tapName(QStringLiteral("Agregar")));
        QVERIFY(ui->waitForName(QStringLiteral("Eliminar Opción 3")));
        QCOMPARE(sheet->options().at(1), QStringLiteral("No")); // kept through the rebuild
        // The button sits under the voting form and the quorum, below a
        // phone's edge: a taller phone window shows it to tap.
        const QSize phone = ui->window()->size();
        // Only the height grows, to 1400, and the width stays the phone width.
        ui->resize(QSize(phone.width(), 1400));
        QVERIFY(ui->tapName(QStringLiteral("Crear asamblea")));
        // No dates have been chosen yet, so creating shows the dates-required error.
        QVERIFY(ui->waitForName(CreateAssemblySheet::DatesRequired));
        // The phone size is restored before the screenshots are taken.
        ui->resize(phone);
        showBothThemes(*ui, QStringLiteral("CreateAssemblySheet-invalid"));

        // "Inicio": the day picker, then the time picker.
        QVERIFY(ui->tapName(QStringLiteral("Seleccionar")));
        QVERIFY(ui->waitForName(QStringLiteral("Mes siguiente")));
        // Accepting without changes keeps the day picker's default; the second "Aceptar" does the
        // same for the time.
        QVERIFY(ui->tapName(QStringLiteral("Aceptar")));
        QVERIFY(ui->waitForName(QStringLiteral("Minutos")));
        QVERIFY(ui->tapName(QStringLiteral("Aceptar")));
        QTRY_VERIFY(sheet->start().isValid());
        // With both defaults accepted, the start becomes 18:00 on the day after firstDay.
        QCOMPARE(sheet->start().time(), QTime(18, 0));
        QCOMPARE(sheet->start().date(), sheet->firstDay().addDays(1));
    }

    void residentAssemblies()
    {
        auto ui = as(QStringLiteral("residente@torres-del-sol.pe"));
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("ResidentAsambleasScreenView")));
        auto *screen = logicOf<ResidentAsambleasScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("Aprobación de presupuesto 2027")));
        QVERIFY(!ui->findByName(QStringLiteral("Asambleas"))); // no page header
        // Each option has its own vote button, whose name is "Votar por" followed by the option
        // label.
        QVERIFY(ui->waitForName(QStringLiteral("Votar por En contra")));
        showBothThemes(*ui, QStringLiteral("ResidentAsambleasScreen"));
        QVERIFY(ui->tapName(QStringLiteral("Votar por En contra")));
        QVERIFY(ui->waitForName(QStringLiteral("Voto registrado correctamente")));
        // Finds the voted assembly by id in the screen's list. It returns an empty string when the
        // assembly is missing or has no vote yet.
        auto votedFor = [screen]() -> QString {
            for (const Assembly &a : screen->assemblies())
                if (a.id == u"asm-tds-1")
                    return a.userVotedOptionId.value_or(QString());
            return {};
        };
        // The "En contra" option has the id ending in op2.
        QTRY_COMPARE(votedFor(), QStringLiteral("asm-tds-1-op2"));
    }

    void adminAgenda()
    {
        auto ui = as(QStringLiteral("empresa@torres-del-sol.pe"));
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminAgendaScreenView"), {{"buildingId", "bld-tds-1"}}));
        auto *screen = logicOf<AdminAgendaScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("Eventos y mantenimientos del edificio")));
        QTRY_VERIFY(!screen->loading());
        showBothThemes(*ui, QStringLiteral("AdminAgendaScreen"));
        // The first occurrence is copied before any tap, so its title stays usable even if the
        // list changes.
        const Occurrence first = screen->occurrences().first();

        // Delete asks first; "Cancelar" sends nothing.
        QVERIFY(ui->tapName(QStringLiteral("Eliminar ") + first.title));
        QVERIFY(ui->waitForName(QStringLiteral("Eliminar evento")));
        showBothThemes(*ui, QStringLiteral("AdminAgendaScreen-delete"));
        QVERIFY(ui->tapName(QStringLiteral("Cancelar")));
        QTRY_VERIFY(!ui->findByName(QStringLiteral("Eliminar evento")));
        // Cancelling sends nothing, so the screen is not loading.
        QVERIFY(!screen->loading());

        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        QVERIFY(ui->tapName(QStringLiteral("Editar ") + first.title));
        // The edit tap and "Nuevo evento" each add one sheet request, for two in total.
        QCOMPARE(sheets.count(), 1);
        QVERIFY(ui->tapName(QStringLiteral("Nuevo evento")));
        QCOMPARE(sheets.count(), 2);
    }

    void agendaEventSheet()
    {
        auto ui = as(QStringLiteral("empresa@torres-del-sol.pe"));
        QVERIFY(ui);
        // A null event opens the sheet in create mode.
        QVERIFY(ui->loadView(QStringLiteral("AgendaEventSheetView"), {{"buildingId", "bld-tds-1"}, {"event", QVariant()}}));
        auto *sheet = logicOf<AgendaEventSheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->waitForName(QStringLiteral("Crear evento")));
        // The interval field appears only after a repeating frequency is chosen.
        QVERIFY(!ui->findByName(QStringLiteral("Repetir cada")));
        QVERIFY(ui->tapName(QStringLiteral("Crear evento")));
        QVERIFY(ui->waitForName(AgendaEventSheet::TitleRequired));
        QVERIFY(ui->tapName(QStringLiteral("Semanal")));
        QCOMPARE(sheet->frequency(), QStringLiteral("WEEKLY"));
        QVERIFY(ui->waitForName(QStringLiteral("semana(s)")));
        QVERIFY(ui->tapName(QStringLiteral("Ju")));
        QVERIFY(ui->tapName(QStringLiteral("Lu")));
        // Thursday was tapped before Monday, yet the list is kept ascending: Monday is 1 and
        // Thursday is 4.
        QCOMPARE(sheet->daysOfWeek(), (QList<int>{1, 4}));
        QVERIFY(ui->tapName(QStringLiteral("Todo el día")));
        QVERIFY(sheet->allDay());
        showBothThemes(*ui, QStringLiteral("AgendaEventSheet-invalid"));
    }

    void agendaEventSheetEditing()
    {
        auto ui = as(QStringLiteral("empresa@torres-del-sol.pe"));
        QVERIFY(ui);
        // The event repeats weekly with an interval of 3 on days 2 and 5; the sheet must show
        // these values and hand them back.
        const AgendaEvent event = AgendaEvent::fromJson(
            QJsonDocument::fromJson(R"({"id":"evt-tds-junta","title":"Reunión","startsAt":"2026-12-20T19:00:00",)"
                                    R"("frequency":"WEEKLY","interval":3,"daysOfWeek":[2,5]})")
                .object());
        QVERIFY(ui->loadView(QStringLiteral("AgendaEventSheetView"),
                             {{"buildingId", "bld-tds-1"}, {"event", QVariant::fromValue(event)}}));
        auto *sheet = logicOf<AgendaEventSheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->waitForName(QStringLiteral("Guardar cambios")));
        QVERIFY(ui->findByName(QStringLiteral("20/12/2026 19:00")));
        // The fields show the event and hand it back unchanged.
        QCOMPARE(sheet->property("intervalText").toString(), QStringLiteral("3"));
        QCOMPARE(sheet->property("title").toString(), QStringLiteral("Reunión"));
        // body() encodes the form again, and the interval must come back as 3.
        QCOMPARE(sheet->body().value("interval").toInt(), 3);
        QCOMPARE(sheet->daysOfWeek(), (QList<int>{2, 5}));
        QQuickItem *interval = ui->findField(QStringLiteral("Repetir cada"));
        QVERIFY(interval);
        QCOMPARE(interval->property("text").toString(), QStringLiteral("3"));
        showBothThemes(*ui, QStringLiteral("AgendaEventSheet-edit"));
    }

    // An event that started weeks ago: "Aceptar" on its own day, then a new
    // hour, changes its start.
    void agendaEventSheetOldEventTime()
    {
        auto ui = as(QStringLiteral("empresa@torres-del-sol.pe"));
        QVERIFY(ui);
        // The start is 40 days before today at 19:00 UTC.
        const QDateTime weeksAgo(QDate::currentDate().addDays(-40), QTime(19, 0), Qt::UTC);
        const AgendaEvent event = AgendaEvent::fromJson(
            QJsonObject{{"id", "evt-old"}, {"title", "Reunión"},
                        {"startsAt", weeksAgo.toString(Qt::ISODate)}});
        QVERIFY(ui->loadView(QStringLiteral("AgendaEventSheetView"),
                             {{"buildingId", "bld-tds-1"}, {"event", QVariant::fromValue(event)}}));
        auto *sheet = logicOf<AgendaEventSheet>(*ui);
        QVERIFY(sheet);
        const QString shown = weeksAgo.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        QVERIFY(ui->waitForName(shown));
        // Tapping the shown start opens the day picker.
        QVERIFY(ui->tapName(shown));
        QVERIFY(ui->waitForName(QStringLiteral("Mes siguiente")));
        // This accepts the event's own past day.
        QVERIFY(ui->tapName(QStringLiteral("Aceptar")));
        QQuickItem *hours = ui->waitForName(QStringLiteral("Hora"));
        QVERIFY(hours);
        // The hour list is set directly, and index 15 becomes 15:00, as the expected text below
        // shows.
        hours->setProperty("currentIndex", 15);
        QVERIFY(ui->tapName(QStringLiteral("Aceptar")));
        const QString moved = weeksAgo.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 15:00");
        QTRY_COMPARE(sheet->startText(), moved);
        // The body sends the start as a local ISO date and time without a zone.
        QCOMPARE(sheet->body().value("startsAt").toString(),
                 weeksAgo.date().toString(Qt::ISODate) + QStringLiteral("T15:00:00"));
    }
};

KAVELO_TEST_MAIN(TestAssemblyViews)
#include "tst_assembly_views.moc"
