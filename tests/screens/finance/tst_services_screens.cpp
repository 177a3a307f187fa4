// The services, their creation sheet, the readings of a period with the
// reading and bill sheets, and the accounts receivable, driven through their
// classes against kavelo-server with the demo data.
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "testmain.h"

#include "platform/MemoryImagePicker.h"
#include "screens/Navigator.h"
#include "screens/finance/AdminCuentasPorCobrarScreen.h"
#include "screens/finance/AdminServicioLecturasScreen.h"
#include "screens/finance/AdminServiciosScreen.h"
#include "screens/finance/CreateServiceSheet.h"
#include "screens/finance/MeterReadingSheet.h"
#include "screens/finance/UtilityBillSheet.h"

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QJsonArray>
#include <QSignalSpy>

using namespace kavelo::test;

namespace {

const QString Admin = QStringLiteral("empresa@torres-del-sol.pe");
// Building id used by most tests; openSheet and openReadings both expect it to have 18 units.
const QString SanIsidro = QStringLiteral("bld-tds-1");
// receivables_buildingWithoutFees relies on this building having no fees, so every statement tile
// there reads zero.
const QString Surco = QStringLiteral("bld-tds-3"); // no units, no fees
const QString Water = QStringLiteral("srv-tds-agua");
// readings_periodWithBillAndMissingUnit expects this unit to be the only one missing.
// readingSheet_recordsAndRefusesALowerReading runs later and then records a reading for it on the
// shared server.
const QString B402 = QStringLiteral("unt-tds-1-b-402"); // no water reading this month

// Polls for up to ten seconds, processing events so replies can arrive, until the loading flag
// drops. It returns false on timeout, so callers wrap it in QVERIFY.
bool loaded(const ScreenBase &screen)
{
    return QTest::qWaitFor([&] { return !screen.loading(); }, 10000);
}

QByteArray pngBytes()
{
    // An 8×8 solid image is enough to give the picker real PNG data for the upload endpoint.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    // The buffer writes straight into bytes, which holds the encoded PNG once save returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Linear search that returns the first row whose value under key, read as a string, equals value.
// With no match it returns an empty map, so a missing unit fails the comparisons on empty strings
// instead of crashing.
QVariantMap rowOf(const QVariantList &rows, const QString &key, const QString &value)
{
    for (const QVariant &v : rows) {
        if (v.toMap().value(key).toString() == value)
            return v.toMap();
    }
    return {};
}

} // namespace

// The server process starts once for the whole case, and QtTest runs the slots in declaration
// order. Each test gets a fresh signed-in AppFixture, but data written on the server by one test
// is seen by every later one.
class TestServicesScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Rebuilt in init and destroyed in cleanup, so screen and client state never carries between
    // tests.
    std::unique_ptr<AppFixture> m_fx;

    AppFixture &fx() { return *m_fx; }
    KaveloServerProcess &server() { return *m_server; }
    Navigator &navigator() { return fx().context->navigator(); }
    // The cast lets tests set next, the image the next pick returns, and read requests to check
    // which source (camera or gallery) was asked for.
    MemoryImagePicker &picker() { return static_cast<MemoryImagePicker &>(*fx().context->platform().imagePicker); }

    // Opens the creation sheet for San Isidro and blocks until its unit list has loaded. Later
    // toggleUnit and setCoefficient calls need those units present.
    void openSheet(CreateServiceSheet &sheet)
    {
        sheet.setProperty("buildingId", SanIsidro);
        sheet.open();
        QVERIFY(QTest::qWaitFor([&] { return !sheet.unitsLoading(); }, 10000));
        QCOMPARE(sheet.units().size(), 18);
    }

    // Three units of Torre B checked, each with its coefficient.
    void customGroup(CreateServiceSheet &sheet, const QStringList &coefficients)
    {
        // Index 1 selects PERCENTAGE, and the CUSTOM scope only shows coefficients once units are
        // checked.
        sheet.setMethodIndex(1); // PERCENTAGE
        sheet.setScopeIndex(1);  // CUSTOM
        // Toggle order matters: serviceSheet_savesChangedCoefficientsThenTheService expects
        // unitIds in exactly this order. coefficients is read in parallel and needs at least three
        // entries.
        const QStringList ids{"unt-tds-1-b-301", "unt-tds-1-b-101", "unt-tds-1-b-201"};
        for (int i = 0; i < ids.size(); ++i) {
            sheet.toggleUnit(ids[i]);
            sheet.setCoefficient(ids[i], coefficients[i]);
        }
    }

    // Points the readings screen at the water service of San Isidro. It waits for the load and
    // retries until all 18 unit rows are present.
    void openReadings(AdminServicioLecturasScreen &screen)
    {
        screen.setProperty("buildingId", SanIsidro);
        screen.setProperty("serviceId", Water);
        screen.setProperty("serviceName", QStringLiteral("Agua"));
        screen.open();
        QVERIFY(loaded(screen));
        QTRY_COMPARE(screen.units().size(), 18);
    }

    // unitNumber is always B-402 whatever unitId is passed; the title check in
    // readingSheet_validation depends on that. Month and year are today's, the period the demo
    // readings cover.
    void readingSheet(MeterReadingSheet &sheet, const QString &unitId)
    {
        sheet.setProperty("buildingId", SanIsidro);
        sheet.setProperty("serviceId", Water);
        sheet.setProperty("unitId", unitId);
        sheet.setProperty("unitNumber", QStringLiteral("B-402"));
        sheet.setProperty("month", QDate::currentDate().month());
        sheet.setProperty("year", QDate::currentDate().year());
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        // If the server failed to start, its error string is shown and every test is skipped.
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init()
    {
        // Each test starts from a new fixture aimed at the shared server and signed in as the
        // administrator.
        m_fx = std::make_unique<AppFixture>(m_server->baseUrl());
        fx().start();
        QVERIFY(fx().signIn(Admin));
    }

    void cleanup()
    {
        // The fixture goes first, then any queued fault that no request consumed is dropped.
        // Otherwise it would fire on the next test's matching request.
        m_fx.reset();
        QVERIFY(server().clearFaults());
    }

    void cleanupTestCase() { m_server.reset(); }

    // ---- services ----

    void services_listAndSwitch()
    {
        AdminServiciosScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        // A screen reports loading before its first load, so views can show a spinner straight
        // away.
        QVERIFY(screen.loading());
        screen.load();
        QVERIFY(loaded(screen));
        // The demo building has three services, with water first; it is metered and has no fees
        // generated yet.
        QCOMPARE(screen.services().size(), 3);
        const Service water = screen.services().first();
        QCOMPARE(water.name, QStringLiteral("Agua"));
        QVERIFY(water.byConsumption());
        QCOMPARE(water.methodLabel(), QStringLiteral("Por consumo (medidor)"));
        QCOMPARE(water.scopeLine(), QStringLiteral("Todas las unidades"));
        QCOMPARE(water.feeLine(), QStringLiteral("0 cuota(s) generada(s)"));
        QCOMPARE(screen.services().at(1).methodLabel(), QStringLiteral("Por % de participación"));

        // Vigilancia is the third service. It is switched off and back on, leaving the shared data
        // as it was for later tests.
        screen.toggle(QStringLiteral("srv-tds-vigilancia"));
        QTRY_VERIFY(!screen.loading() && !screen.services().at(2).isActive);
        QCOMPARE(screen.services().at(2).toggleLabel(), QStringLiteral("Activar"));
        screen.toggle(QStringLiteral("srv-tds-vigilancia"));
        QTRY_VERIFY(!screen.loading() && screen.services().at(2).isActive);

        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        // The queued 500 applies to the next PATCH matching the pattern. A failed toggle reports
        // through the navigator's message bar, not through the screen's error.
        QVERIFY(server().queueFault(QStringLiteral("PATCH"), QStringLiteral("/buildings/*/services/*"), 500));
        screen.toggle(QStringLiteral("srv-tds-vigilancia"));
        QTRY_COMPARE(bar.count(), 1);
        QCOMPARE(bar.at(0).at(0).toString(), AdminServiciosScreen::ToggleError);

        // A failed reload sets LoadError on the screen itself.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/*/services"), 500));
        screen.load();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), AdminServiciosScreen::LoadError);
    }

    void serviceSheet_coefficientSum_data()
    {
        QTest::addColumn<QStringList>("coefficients");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<bool>("ok");
        // Sums use only the three checked units. A non-number or empty text counts as 0.
        QTest::newRow("thirds") << QStringList{"33.33", "33.33", "33.34"} << "Suma: 100.00%" << true;
        QTest::newRow("ninety") << QStringList{"30", "30", "30"} << "Suma: 90.00% (debería sumar 100%)" << false;
        // 50 + 0 + 49.6 = 99.6 passes while 99.4 fails, so the accepted distance from 100 lies
        // between 0.4 and 0.6 points.
        QTest::newRow("not a number counts 0") << QStringList{"50", "abc", "49.6"} << "Suma: 99.60%" << true;
        QTest::newRow("half a point off") << QStringList{"50", "", "49.4"} << "Suma: 99.40% (debería sumar 100%)" << false;
    }

    void serviceSheet_coefficientSum()
    {
        QFETCH(QStringList, coefficients);
        QFETCH(QString, sum);
        QFETCH(bool, ok);
        CreateServiceSheet sheet;
        openSheet(sheet);
        // Every unit prefilled: 6 % for Torre A, 5 % for Torre B.
        QCOMPARE(sheet.coefficientText(QStringLiteral("unt-tds-1-a-101")), QStringLiteral("6.0"));
        sheet.setMethodIndex(1);
        QVERIFY(sheet.showCoefficients());
        // Before any custom group, the percentage method sums the prefilled coefficients of all 18
        // units.
        QCOMPARE(sheet.sumText(), QStringLiteral("Suma: 100.00%"));
        customGroup(sheet, coefficients);
        // After customGroup only the checked units are listed, and the sum comes from their
        // coefficients alone.
        QCOMPARE(sheet.coefficientRows().size(), 3);
        QCOMPARE(sheet.sumText(), sum);
        QCOMPARE(sheet.sumOk(), ok);
    }

    void serviceSheet_validation()
    {
        CreateServiceSheet sheet;
        openSheet(sheet);
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        // A name of only spaces is rejected, so the check runs on the trimmed name. The check
        // happens at once, without a request.
        sheet.setProperty("name", QStringLiteral("   "));
        sheet.submit();
        QCOMPARE(sheet.error(), CreateServiceSheet::NameError);
        sheet.setProperty("name", QStringLiteral("Gas"));
        sheet.setMethodIndex(1);
        sheet.setScopeIndex(1);
        // Under CUSTOM with no unit checked there is nothing to list, and submit reports
        // NoUnitsError.
        QVERIFY(!sheet.showCoefficients()); // nothing checked
        sheet.submit();
        QCOMPARE(sheet.error(), CreateServiceSheet::NoUnitsError);
        QCOMPARE(finished.count(), 0);
        // An out-of-range index falls back to EQUAL.
        sheet.setMethodIndex(-1);
        QCOMPARE(sheet.method(), QStringLiteral("EQUAL"));
    }

    // Only changed coefficients are saved, one unit after the other, then the
    // service; a sum away from 100 does not block.
    void serviceSheet_savesChangedCoefficientsThenTheService()
    {
        CreateServiceSheet sheet;
        openSheet(sheet);
        // Surrounding spaces are trimmed in the body, as the expected name shows.
        sheet.setProperty("name", QStringLiteral("  Gas común "));
        // B-301 moves from its prefilled 5 to 30. B-101's 5.0 matches its prefilled value, and
        // B-201 is left empty.
        customGroup(sheet, {"30", "5.0", ""});
        // B-101 unchanged and B-201 empty: a request for either would fail.
        QVERIFY(server().queueFault(QStringLiteral("PUT"), QStringLiteral("/buildings/*/units/unt-tds-1-b-101"), 500));
        QVERIFY(server().queueFault(QStringLiteral("PUT"), QStringLiteral("/buildings/*/units/unt-tds-1-b-201"), 500));
        // The body carries only name, method, scope and the checked ids. Coefficients travel
        // separately, as PUTs on each unit.
        QCOMPARE(sheet.body(), QJsonObject({{"name", "Gas común"}, {"distributionMethod", "PERCENTAGE"},
                                            {"participantScope", "CUSTOM"},
                                            {"unitIds", QJsonArray{"unt-tds-1-b-301", "unt-tds-1-b-101", "unt-tds-1-b-201"}}}));
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        // submit sets loading synchronously, before any reply.
        QVERIFY(sheet.loading());
        QVERIFY(loaded(sheet));
        // Success despite the two queued faults proves no PUT went to B-101 or B-201.
        QVERIFY2(!sheet.hasError(), qPrintable(sheet.error()));
        QCOMPARE(finished.count(), 1);
        // The finished argument is true when the service was created.
        QVERIFY(finished.at(0).at(0).toBool());
        // Drops the two unconsumed faults so they cannot hit the restoring submit below.
        QVERIFY(server().clearFaults());

        CreateServiceSheet again;
        openSheet(again);
        // A fresh sheet prefills from the server, confirming the PUT for B-301 was stored while
        // B-101 kept its value.
        QCOMPARE(again.coefficientText(QStringLiteral("unt-tds-1-b-301")), QStringLiteral("30.0"));
        QCOMPARE(again.coefficientText(QStringLiteral("unt-tds-1-b-101")), QStringLiteral("5.0"));
        AdminServiciosScreen list;
        list.setProperty("buildingId", SanIsidro);
        list.load();
        QVERIFY(loaded(list));
        // The new service is appended last, and its scope line counts the three chosen units.
        QCOMPARE(list.services().last().name, QStringLiteral("Gas común"));
        QCOMPARE(list.services().last().scopeLine(), QStringLiteral("3 unidad(es) seleccionada(s)"));
        // Back to 5 % for the other tests.
        again.setMethodIndex(1);
        again.setProperty("name", QStringLiteral("Restaurar"));
        again.setCoefficient(QStringLiteral("unt-tds-1-b-301"), QStringLiteral("5"));
        again.submit();
        QVERIFY(loaded(again));
        QVERIFY(!again.hasError());
    }

    void serviceSheet_failures_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("pattern");
        // Each row fails one step of the submit: a unit coefficient PUT, or the final service
        // POST.
        QTest::newRow("coefficient") << "PUT" << "/buildings/*/units/*";
        QTest::newRow("service") << "POST" << "/buildings/*/services";
    }

    void serviceSheet_failures()
    {
        QFETCH(QString, method);
        QFETCH(QString, pattern);
        CreateServiceSheet sheet;
        openSheet(sheet);
        sheet.setProperty("name", QStringLiteral("Ascensor"));
        // 12.5 differs from B-301's prefilled 5, so a coefficient PUT is really sent and the first
        // row's fault is reached.
        customGroup(sheet, {"12.5", "5", "5"});
        QVERIFY(server().queueFault(method, pattern, 500));
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        QVERIFY(loaded(sheet));
        // Both failures report the same CreateError and leave the form as typed, so the user can
        // retry.
        QCOMPARE(sheet.error(), CreateServiceSheet::CreateError);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(sheet.property("name").toString(), QStringLiteral("Ascensor"));
        QCOMPARE(sheet.checkedIds().size(), 3);
    }

    // ---- readings ----

    void readings_periodWithBillAndMissingUnit()
    {
        AdminServicioLecturasScreen screen;
        // The screen is loading before its first load, as with the services list.
        QVERIFY(screen.loading());
        openReadings(screen);
        const int year = QDate::currentDate().year();
        // The year picker spans two years on either side of the current one. Index 2 is therefore
        // this year, and the month index is zero-based.
        QCOMPARE(screen.yearLabels(), QStringList({QString::number(year - 2), QString::number(year - 1),
                                                   QString::number(year), QString::number(year + 1),
                                                   QString::number(year + 2)}));
        QCOMPARE(screen.yearIndex(), 2);
        QCOMPARE(screen.monthIndex(), QDate::currentDate().month() - 1);
        // The current period's demo bill is 350.50. The bill and the meter sum differ by 12.00,
        // which the screen marks as not ok.
        QCOMPARE(screen.billAmountLine(), QStringLiteral("Importe del recibo: S/ 350.50"));
        QCOMPARE(screen.differenceLine(), QStringLiteral("Diferencia: 12.00"));
        QVERIFY(!screen.differenceOk());
        QCOMPARE(screen.missingLine(), QStringLiteral("Faltan lecturas: B-402"));
        const QVariantList rows = screen.rows();
        QCOMPARE(rows.size(), 18);
        const QVariantMap missing = rowOf(rows, "unitId", B402);
        QCOMPARE(missing.value("detail").toString(), QStringLiteral("Sin lectura este período"));
        QCOMPARE(missing.value("actionLabel").toString(), QStringLiteral("Registrar"));
        const QVariantMap photo = rowOf(rows, "unitId", "unt-tds-1-a-301");
        QVERIFY(photo.value("hasPhoto").toBool());
        // A unit that already has a reading offers Corregir; a unit without one offers Registrar.
        QCOMPARE(photo.value("actionLabel").toString(), QStringLiteral("Corregir"));
        // A-101, the first unit: 1000 + 9 last month, then 8.5 more.
        QCOMPARE(rowOf(rows, "unitId", "unt-tds-1-a-101").value("detail").toString(), QStringLiteral("1009.0 → 1017.5 · 8.50"));

        // A period without a bill.
        screen.setYearIndex(0);
        // Changing the year reloads at once, so loading is already true on the next line.
        QVERIFY(screen.loading());
        QVERIFY(loaded(screen));
        QCOMPARE(screen.billAmountLine(), QStringLiteral("Importe del recibo: —"));
        QCOMPARE(screen.billConsumptionLine(), QStringLiteral("Consumo del recibo: —"));
        // With no readings or bill two years back, the meter sum is 0.00, both bill lines show a
        // dash and no difference is shown.
        QCOMPARE(screen.meterSumLine(), QStringLiteral("Suma de medidores: 0.00"));
        QVERIFY(!screen.hasDifference());
        QCOMPARE(rowOf(screen.rows(), "unitId", "unt-tds-1-a-101").value("actionLabel").toString(), QStringLiteral("Registrar"));

        // openBill and openReading only ask the navigator for a sheet, synchronously, without any
        // request of their own.
        QSignalSpy sheets(&navigator(), &Navigator::sheetRequested);
        screen.openBill();
        screen.openReading(B402);
        QCOMPARE(sheets.count(), 2);

        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/*/services/*/readings"), 500));
        screen.load();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), AdminServicioLecturasScreen::LoadError);
    }

    void readingSheet_validation_data()
    {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("date");
        // Every row must fail with MissingFieldsError: an empty reading, a reading that is not a
        // number, or a blank date.
        QTest::newRow("no reading") << "" << "2026-03-01";
        QTest::newRow("reading not a number") << "mil" << "2026-03-01";
        QTest::newRow("no date") << "2750" << "  ";
    }

    void readingSheet_validation()
    {
        QFETCH(QString, reading);
        QFETCH(QString, date);
        MeterReadingSheet sheet;
        readingSheet(sheet, B402);
        // The reading date defaults to today in ISO form.
        QCOMPARE(sheet.property("readingDate").toString(), QDate::currentDate().toString(Qt::ISODate));
        QCOMPARE(sheet.title(), QStringLiteral("Lectura — Unidad B-402"));
        sheet.setProperty("reading", reading);
        sheet.setProperty("readingDate", date);
        // Validation is synchronous; the error is checked without waiting.
        sheet.save();
        QCOMPARE(sheet.error(), MeterReadingSheet::MissingFieldsError);
    }

    // B-402 read 2712 last month: a lower reading needs the reset mark.
    void readingSheet_recordsAndRefusesALowerReading()
    {
        MeterReadingSheet sheet;
        readingSheet(sheet, B402);
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        // 2700 is below B-402's previous 2712. The refusal comes only after loading ends, and the
        // typed value stays for correction.
        sheet.setProperty("reading", QStringLiteral("2700"));
        sheet.save();
        QVERIFY(loaded(sheet));
        QCOMPARE(sheet.error(), MeterReadingSheet::BelowPreviousError);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(sheet.property("reading").toString(), QStringLiteral("2700"));

        picker().next = PickedImage{pngBytes(), QStringLiteral("medidor.png"), QStringLiteral("image/png")};
        QCOMPARE(sheet.photoLabel(), QStringLiteral("Tomar foto del medidor"));
        // The meter photo is asked from the camera. Uploading is true at once, and hasPhoto only
        // after the upload returns.
        sheet.takePhoto();
        QVERIFY(sheet.uploading());
        QVERIFY(loaded(sheet));
        QVERIFY(sheet.hasPhoto());
        QCOMPARE(sheet.photoLabel(), QStringLiteral("Foto capturada ✓"));
        QCOMPARE(picker().requests.last().source, ImageSource::Camera);

        sheet.setProperty("reading", QStringLiteral("2750"));
        sheet.save();
        QVERIFY(loaded(sheet));
        QCOMPARE(finished.count(), 1);

        AdminServicioLecturasScreen screen;
        openReadings(screen);
        const QVariantMap row = rowOf(screen.rows(), "unitId", B402);
        // Consumption is current minus previous: 2750.0 − 2712.0 = 38.00.
        QCOMPARE(row.value("detail").toString(), QStringLiteral("2712.0 → 2750.0 · 38.00"));
        QVERIFY(row.value("hasPhoto").toBool());
        // B-402 now has a reading, so no unit is missing any more for the rest of the run.
        QVERIFY(!screen.hasMissing());

        // Corrected as a meter reset.
        MeterReadingSheet reset;
        readingSheet(reset, B402);
        // 15.5 is far below 2750. With meterReset it is accepted and the previous reading is taken
        // as 0.0, so consumption is 15.5 − 0.0 = 15.50.
        reset.setProperty("reading", QStringLiteral("15.5"));
        reset.setProperty("meterReset", true);
        QSignalSpy resetDone(&reset, &ScreenBase::finished);
        reset.save();
        QVERIFY(loaded(reset));
        QCOMPARE(resetDone.count(), 1);
        screen.load();
        QVERIFY(loaded(screen));
        QCOMPARE(rowOf(screen.rows(), "unitId", B402).value("detail").toString(), QStringLiteral("0.0 → 15.5 · 15.50"));
    }

    void readingSheet_failures()
    {
        MeterReadingSheet sheet;
        readingSheet(sheet, B402);
        picker().next = PickedImage{pngBytes(), QStringLiteral("medidor.png"), QStringLiteral("image/png")};
        // The upload fault leaves the sheet without a photo and sets UploadError.
        QVERIFY(server().queueFault(QStringLiteral("POST"), QStringLiteral("/uploads/image"), 500));
        sheet.takePhoto();
        QVERIFY(loaded(sheet));
        QCOMPARE(sheet.error(), MeterReadingSheet::UploadError);
        QVERIFY(!sheet.hasPhoto());
        // 9999 is above any earlier reading, so only the queued fault can make this save fail.
        sheet.setProperty("reading", QStringLiteral("9999"));
        QVERIFY(server().queueFault(QStringLiteral("POST"), QStringLiteral("/buildings/*/services/*/readings"), 500));
        sheet.save();
        QVERIFY(loaded(sheet));
        QCOMPARE(sheet.error(), MeterReadingSheet::SaveError);
    }

    // ---- the bill ----

    // Last month has no bill yet.
    void billSheet_bodyAndValidation()
    {
        // Last month has no bill, so saving creates one rather than meeting an existing bill.
        const QDate last = QDate::currentDate().addMonths(-1);
        UtilityBillSheet sheet;
        sheet.setProperty("buildingId", SanIsidro);
        sheet.setProperty("serviceId", Water);
        sheet.setProperty("month", last.month());
        sheet.setProperty("year", last.year());
        // Without an amount, save fails synchronously with MissingAmountError.
        sheet.save();
        QCOMPARE(sheet.error(), UtilityBillSheet::MissingAmountError);
        sheet.setProperty("amount", QStringLiteral("420.5"));
        // The amount is sent as a number. Consumption is left out of the body while it has never
        // been set.
        QCOMPARE(sheet.body(), QJsonObject({{"month", last.month()}, {"year", last.year()}, {"totalAmount", 420.5}}));
        sheet.setProperty("consumption", QStringLiteral("x"));
        // A consumption that is not a number is sent as null, not as 0.
        QVERIFY(sheet.body().value("totalConsumption").isNull());
        sheet.setProperty("consumption", QStringLiteral("300"));

        picker().next = PickedImage{pngBytes(), QStringLiteral("recibo.png"), QStringLiteral("image/png")};
        sheet.attachPhoto();
        QVERIFY(loaded(sheet));
        QVERIFY(sheet.hasPhoto());
        // The receipt photo comes from the gallery, unlike the meter photo, which comes from the
        // camera.
        QCOMPARE(picker().requests.last().source, ImageSource::Gallery);
        // The upload response supplies the receipt URL that the body then carries.
        QVERIFY(sheet.body().value("receiptUrl").toString().startsWith(QStringLiteral("http")));
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.save();
        QVERIFY(loaded(sheet));
        QCOMPARE(finished.count(), 1);

        AdminServicioLecturasScreen screen;
        openReadings(screen);
        // In January, last month belongs to the previous year. Year index 1 (current − 1) must be
        // chosen before the month.
        if (last.year() != QDate::currentDate().year()) {
            screen.setYearIndex(1);
            QVERIFY(loaded(screen));
        }
        // Month indexes are zero-based; for example, March is index 2.
        screen.setMonthIndex(last.month() - 1);
        QVERIFY(loaded(screen));
        QCOMPARE(screen.billAmountLine(), QStringLiteral("Importe del recibo: S/ 420.50"));
        QCOMPARE(screen.billConsumptionLine(), QStringLiteral("Consumo del recibo: 300.00"));
    }

    void billSheet_failures()
    {
        UtilityBillSheet sheet;
        sheet.setProperty("buildingId", SanIsidro);
        sheet.setProperty("serviceId", Water);
        sheet.setProperty("month", 2);
        // A far-future period, so this test never meets the bill created above.
        sheet.setProperty("year", 2030);
        sheet.setProperty("amount", QStringLiteral("100"));
        picker().next = PickedImage{pngBytes(), QStringLiteral("recibo.png"), QStringLiteral("image/png")};
        // The first fault hits the upload, the second the save. Each sets its own error code.
        QVERIFY(server().queueFault(QStringLiteral("POST"), QStringLiteral("/uploads/image"), 500));
        sheet.attachPhoto();
        QVERIFY(loaded(sheet));
        QCOMPARE(sheet.error(), UtilityBillSheet::UploadError);
        QVERIFY(server().queueFault(QStringLiteral("POST"), QStringLiteral("/buildings/*/services/*/utility-receipts"), 500));
        sheet.save();
        QVERIFY(loaded(sheet));
        QCOMPARE(sheet.error(), UtilityBillSheet::SaveError);
        // A failed save keeps the typed amount.
        QCOMPARE(sheet.property("amount").toString(), QStringLiteral("100"));
    }

    // ---- accounts receivable ----

    void receivables_statementsAndTiles()
    {
        AdminCuentasPorCobrarScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        QVERIFY(screen.loading());
        screen.load();
        // After loading, the screen has a summary and at least one unit statement.
        QVERIFY(loaded(screen));
        QVERIFY(screen.hasSummary());
        QVERIFY(!screen.empty());
        QStringList tiles;
        for (const QVariant &v : screen.tilesVariant())
            tiles << v.value<StatementTile>().label + QLatin1Char('=') + v.value<StatementTile>().text();
        // Four tiles appear. The last is the unit count, shown as a whole number with no decimal
        // point.
        QCOMPARE(tiles.size(), 4);
        QVERIFY(tiles.last().startsWith(QStringLiteral("Unidades=")));
        QVERIFY(!tiles.last().contains(u'.'));
        const UnitStatement *luis = nullptr;
        for (const UnitStatement &s : screen.statements())
            if (s.unitNumber == QLatin1String("A-301"))
                luis = &s;
        QVERIFY(luis);
        QStringList rows;
        for (const QVariant &v : luis->rows())
            rows << v.value<StatementRow>().label + QLatin1Char('=') + v.value<StatementRow>().amount;
        // Balance is billed minus paid: 1417.50 − 350.00 = 1067.50. It is split into overdue
        // 717.50 plus not yet due 350.00.
        QCOMPARE(rows, QStringList({"Total facturado=S/ 1417.50", "Total pagado=S/ 350.00", "Saldo=S/ 1067.50",
                                    "Deuda vencida=S/ 717.50", "Deuda por vencer=S/ 350.00"}));

        // A failed reload keeps what was shown.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/*/fees/account-statement"), 500));
        // Counted before the failing reload so the count can be compared after it.
        const int shown = screen.statements().size();
        screen.load();
        QVERIFY(loaded(screen));
        // The error is set, yet the previous statements stay shown and the screen is not reported
        // as empty.
        QCOMPARE(screen.error(), AdminCuentasPorCobrarScreen::LoadError);
        QCOMPARE(screen.statements().size(), shown);
        QVERIFY(!screen.empty());
    }

    void receivables_buildingWithoutFees()
    {
        AdminCuentasPorCobrarScreen screen;
        screen.setProperty("buildingId", Surco);
        screen.load();
        QVERIFY(loaded(screen));
        // A building without fees reports empty.
        QVERIFY(screen.empty());
        QStringList tiles;
        for (const QVariant &v : screen.tilesVariant())
            tiles << v.value<StatementTile>().text();
        // Money tiles keep two decimals even at zero, while the count tile reads a plain 0.
        QCOMPARE(tiles, QStringList({"S/ 0.00", "S/ 0.00", "S/ 0.00", "0"}));
    }

    void receivables_recordTexts()
    {
        // Billed and paid are both 100 and the remaining values are zero. Only three rows appear,
        // so zero-valued debt rows are left out.
        const UnitStatement zero{QStringLiteral("B-1"), 100, 100, 0, 0, 0};
        QStringList tones;
        for (const QVariant &v : zero.rows())
            tones << v.value<StatementRow>().label + QLatin1Char(':') + v.value<StatementRow>().tone;
        // Paid carries the success tone, and a zero balance the faint tone.
        QCOMPARE(tones, QStringList({"Total facturado:text", "Total pagado:success", "Saldo:faint"}));
        // With the flag true, the value is formatted as a bare count. With the flag false, as on
        // the next tile, it is formatted as soles with two decimals: 1234.5 becomes S/ 1234.50.
        const StatementTile units{QStringLiteral("Unidades"), 12, QStringLiteral("text"), true};
        QCOMPARE(units.text(), QStringLiteral("12"));
        const StatementTile amount{QStringLiteral("Facturado"), 1234.5, QStringLiteral("text"), false};
        QCOMPARE(amount.text(), QStringLiteral("S/ 1234.50"));
    }
};

KAVELO_TEST_MAIN(TestServicesScreens)
#include "tst_services_screens.moc"
