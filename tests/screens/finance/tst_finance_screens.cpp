// The fee list and its sheets, the payment methods and the resident's fees,
// driven through their screen classes against kavelo-server with the demo
// data. Test functions that change shared records restore them or work on
// records of their own.
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "testmain.h"

#include "core/Json.h"
#include "models/finance/Fee.h"
#include "models/finance/Payment.h"
#include "platform/MemoryImagePicker.h"
#include "screens/Navigator.h"
#include "screens/finance/AdminCuotasScreen.h"
#include "screens/finance/AdminMetodosPagoScreen.h"
#include "screens/finance/CreateFeeSheet.h"
#include "screens/finance/CreateMethodSheet.h"
#include "screens/finance/PaymentHistorySheet.h"
#include "screens/finance/RegisterPaymentSheet.h"
#include "screens/finance/ResidentCuotasScreen.h"
#include "session/ApiClient.h"

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QSignalSpy>

using namespace kavelo::test;

namespace {

// Account that init() signs in before each test function; the resident tests replace this session
// by signing in again.
const QString Admin = QStringLiteral("empresa@torres-del-sol.pe");
const QString Resident = QStringLiteral("residente@torres-del-sol.pe"); // A-301 of bld-tds-1
const QString SanIsidro = QStringLiteral("bld-tds-1");
// Used only by the "individualNoUnit" row of failures(), where an individual fee for this building
// ends in CreateFeeSheet::NoUnitError.
const QString Surco = QStringLiteral("bld-tds-3"); // no units

// Returns true as soon as the loading flag is false, and that includes a screen that never started
// a request, such as a sheet whose submit stopped at a local check. It returns false after 10 s,
// so QVERIFY(loaded(...)) fails instead of hanging.
bool loaded(const ScreenBase &screen)
{
    return QTest::qWaitFor([&] { return !screen.loading(); }, 10000);
}

QByteArray pngBytes()
{
    // Encodes an 8×8 green image as PNG in memory. The MemoryImagePicker hands out these bytes as
    // a picked file, so the upload requests carry a real image.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Linear search by id that returns a pointer into the list it was given, or nullptr when no fee
// matches. Several callers dereference the result at once, so they rely on the demo data holding
// that id.
const Fee *feeById(const QList<Fee> &fees, const QString &id)
{
    for (const Fee &f : fees)
        if (f.id == id)
            return &f;
    return nullptr;
}

// Runs a request of the signed-in session and waits for it.
bool call(ApiClient &api, QByteArray method, QString path, QJsonObject body = {})
{
    // ok is set only when the awaited request returns without throwing, and the catch-all turns
    // any exception into a false result. done is set on both paths, so the wait below ends early
    // in either case.
    bool done = false, ok = false;
    auto run = [&]() -> QCoro::Task<> {
        try {
            // Only "PUT" is told apart; any other method string, "POST" included, is sent through
            // api.post.
            if (method == "PUT")
                co_await api.put(path, body);
            else
                co_await api.post(path, body);
            ok = true;
        } catch (...) {
        }
        done = true;
    };
    run();
    // False when the request did not finish within 10 s or when it threw.
    return QTest::qWaitFor([&] { return done; }, 10000) && ok;
}

} // namespace

class TestFinanceScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Recreated by each signInAs() and reset in cleanup(), so each test function gets a fresh
    // fixture and session while the server process is shared by the whole test case.
    std::unique_ptr<AppFixture> m_fx;

    AppFixture &fx() { return *m_fx; }
    KaveloServerProcess &server() { return *m_server; }
    Navigator &navigator() { return fx().context->navigator(); }
    // The static_cast relies on the fixture's platform holding a MemoryImagePicker. Tests script
    // the next pick through its next member, where std::nullopt plays a cancelled pick, and count
    // the picks through requests.
    MemoryImagePicker &picker() { return static_cast<MemoryImagePicker &>(*fx().context->platform().imagePicker); }

    bool signInAs(const QString &email)
    {
        // Discards any current fixture, and with it the session that init() signed in, before
        // starting a new one for this account.
        m_fx = std::make_unique<AppFixture>(m_server->baseUrl());
        fx().start();
        return fx().signIn(email);
    }

    // A fee sheet in service mode with its services loaded and one chosen.
    void serviceSheet(CreateFeeSheet &sheet, const QString &serviceId)
    {
        // setModeIndex(2) switches the sheet to service mode, which loads the building's services.
        // The loop keeps the last index whose id matches. A failed QVERIFY here returns only from
        // this helper, so the calling test records the failure and carries on.
        sheet.setProperty("buildingId", SanIsidro);
        sheet.setModeIndex(2);
        QVERIFY(QTest::qWaitFor([&] { return !sheet.servicesLoading(); }, 10000));
        int index = -1;
        for (int i = 0; i < sheet.services().size(); ++i)
            if (sheet.services().at(i).id == serviceId)
                index = i;
        QVERIFY(index >= 0);
        sheet.chooseService(index);
    }

    // Starts the preview and waits only for the previewing flag to clear. A preview that failed
    // still returns true, so callers check error() or preview() themselves, as the "preview" row
    // of failures() does.
    bool previewed(CreateFeeSheet &sheet)
    {
        sheet.calculate();
        return QTest::qWaitFor([&] { return !sheet.previewing(); }, 10000);
    }

private slots:
    void initTestCase()
    {
        // One server process serves every test function; if it did not start, the message shows
        // its errorString.
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init() { QVERIFY(signInAs(Admin)); }

    void cleanup()
    {
        // The fixture is dropped first, and then any queued failure that no request consumed is
        // cleared, so it cannot hit a request of the next test function.
        m_fx.reset();
        QVERIFY(server().clearFaults());
    }

    void cleanupTestCase() { m_server.reset(); }

    // ---- the resident (first: the debt is that of the seeded fees, before the
    // service tests below bill his unit) ----

    void resident_debtMethodsReadingsAndReceipt()
    {
        // The resident sees only his own fees, and the screen reports loading before open() has
        // been called.
        QVERIFY(signInAs(Resident));
        ResidentCuotasScreen screen;
        QVERIFY(screen.loading());
        screen.open();
        QVERIFY(loaded(screen));
        // Methods and readings can still be arriving after the fee load ends, hence the retrying
        // check. Both sections start collapsed.
        QTRY_VERIFY(screen.hasMethods() && screen.hasReadings());
        QVERIFY(!screen.methodsExpanded());
        QVERIFY(!screen.readingsExpanded());
        // Each listed fee starts with the resident's unit, so fees of other units do not reach
        // this screen.
        for (const Fee &f : screen.fees())
            QVERIFY(f.adminSummary().startsWith(QStringLiteral("Unidad A-301")));
        // Two overdue (350 and 350 + 17.50) and one pending: 1067.50.
        QCOMPARE(screen.debtText(), QStringLiteral("S/ 1067.50"));
        QVERIFY(screen.hasDebt());
        // The first reading is titled with the current month's abbreviation and year, for example
        // "Agua · <abbr> 2031" in a 2031 month.
        QCOMPARE(screen.methods().size(), 2);
        QCOMPARE(screen.readings().first().title(),
                 QStringLiteral("Agua · %1 %2").arg(MeterReadingItem::monthAbbreviation(QDate::currentDate().month()))
                     .arg(QDate::currentDate().year()));

        // fee-tds-3 is pending and accepts a receipt. fee-tds-2 already has one awaiting
        // confirmation. fee-tds-4 is fully paid (its label is "Pagado" in the admin list) and does
        // not accept one.
        const Fee *pending = feeById(screen.fees(), QStringLiteral("fee-tds-3"));
        QVERIFY(pending && pending->canUploadReceipt());
        QVERIFY(feeById(screen.fees(), QStringLiteral("fee-tds-2"))->awaitingConfirmation());
        QVERIFY(!feeById(screen.fees(), QStringLiteral("fee-tds-4"))->canUploadReceipt());

        // A cancelled pick must not leave the fee marked as uploading or change its state.
        picker().next = std::nullopt; // cancelled
        screen.uploadReceipt(QStringLiteral("fee-tds-3"));
        QTRY_VERIFY(screen.uploadingFeeIds().isEmpty());
        QVERIFY(feeById(screen.fees(), QStringLiteral("fee-tds-3"))->canUploadReceipt());

        picker().next = PickedImage{pngBytes(), QStringLiteral("voucher.png"), QStringLiteral("image/png")};
        screen.uploadReceipt(QStringLiteral("fee-tds-3"));
        // The fee id is added to uploadingFeeIds synchronously by uploadReceipt and removed once
        // the upload and attach finish. The whole screen does not go back into loading, and the
        // fee ends up awaiting confirmation.
        QCOMPARE(screen.uploadingFeeIds(), QStringList{QStringLiteral("fee-tds-3")});
        QTRY_VERIFY(screen.uploadingFeeIds().isEmpty());
        QVERIFY(!screen.loading());
        QVERIFY(feeById(screen.fees(), QStringLiteral("fee-tds-3"))->awaitingConfirmation());
    }

    // Each row queues one HTTP 500 for the method and path pattern; "*" covers the fee id segment.
    // The message column holds the text the screen must show.
    void resident_failures_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("message");
        QTest::newRow("load") << "GET" << "/me/fees" << ResidentCuotasScreen::LoadError;
        QTest::newRow("upload") << "POST" << "/uploads/image" << ResidentCuotasScreen::UploadError;
        QTest::newRow("attach") << "PATCH" << "/me/fees/*/receipt" << ResidentCuotasScreen::UploadError;
    }

    void resident_failures()
    {
        QFETCH(QString, method);
        QFETCH(QString, pattern);
        QFETCH(QString, message);
        QVERIFY(signInAs(Resident));
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        ResidentCuotasScreen screen;
        // Load row: the first /me/fees request fails, so the screen shows LoadError and hides the
        // debt. The second load() succeeds because the queued failure was consumed by the first
        // matching request.
        if (method == QLatin1String("GET")) {
            QVERIFY(server().queueFault(method, pattern, 500));
            screen.open();
            QVERIFY(loaded(screen));
            QCOMPARE(screen.error(), message);
            QVERIFY(!screen.showDebt());
            screen.load();
            QVERIFY(loaded(screen));
            QVERIFY(screen.showDebt());
            return;
        }
        // Upload and attach rows load the screen cleanly first and queue the failure afterwards,
        // so only the receipt requests meet it.
        screen.open();
        QVERIFY(loaded(screen));
        const int fees = screen.fees().size();
        QVERIFY(server().queueFault(method, pattern, 500));
        picker().next = PickedImage{pngBytes(), QStringLiteral("voucher.png"), QStringLiteral("image/png")};
        screen.uploadReceipt(QStringLiteral("fee-tds-1"));
        // Upload errors go to the navigator's message bar, not to screen.error(). The fee count
        // and fee-tds-1's receipt state stay as they were.
        QTRY_COMPARE(bar.count(), 1);
        QCOMPARE(bar.at(0).at(0).toString(), message);
        QTRY_VERIFY(screen.uploadingFeeIds().isEmpty());
        QCOMPARE(screen.fees().size(), fees);
        QVERIFY(feeById(screen.fees(), QStringLiteral("fee-tds-1"))->canUploadReceipt());
    }

    void resident_withoutFeesIsUpToDate()
    {
        // Sofía lives in Miraflores, where no fee was issued.
        QVERIFY(signInAs(QStringLiteral("sofia.torres@correo.pe")));
        ResidentCuotasScreen screen;
        screen.open();
        QVERIFY(loaded(screen));
        // A resident with no fees still gets the debt area, showing zero as "S/ 0.00".
        QVERIFY(screen.empty());
        QVERIFY(screen.showDebt());
        QVERIFY(!screen.hasDebt());
        QCOMPARE(screen.debtText(), QStringLiteral("S/ 0.00"));
    }

    // ---- the fee list ----

    void feeList_showsTheDemoFees()
    {
        AdminCuotasScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(!screen.hasError());
        // fee-tds-7 has S/ 350.00 paid of S/ 400.00, so its label is "Parcial". Its admin summary
        // reads unit, amount and then "vence" with the due date.
        const Fee *partial = feeById(screen.fees(), QStringLiteral("fee-tds-7"));
        QVERIFY(partial);
        QCOMPARE(partial->statusLabel(), QStringLiteral("Parcial"));
        QCOMPARE(partial->paidText(), QStringLiteral("S/ 350.00 pagado"));
        QVERIFY(partial->adminSummary().startsWith(QStringLiteral("Unidad B-102 · S/ 400.00 · vence ")));
        QVERIFY(feeById(screen.fees(), QStringLiteral("fee-tds-2"))->hasReceipt());
        QCOMPARE(feeById(screen.fees(), QStringLiteral("fee-tds-4"))->statusLabel(), QStringLiteral("Pagado"));
    }

    // Creates a fee, pays part of it and voids that payment. The new fee belongs to this test, so
    // the shared demo fees stay untouched.
    void payment_changesTheStatus_voidUndoesIt()
    {
        // A fee of its own: 120 for A-401, due in a week.
        CreateFeeSheet create;
        create.setProperty("buildingId", SanIsidro);
        create.open();
        // setModeIndex(0) selects the single-unit mode used by the "individual" rows of
        // failures(). The unit list must finish loading before indexOf can find "A-401".
        QVERIFY(QTest::qWaitFor([&] { return !create.unitsLoading(); }, 10000));
        create.setModeIndex(0);
        create.setUnitIndex(create.unitNumbers().indexOf(QStringLiteral("A-401")));
        // The padded text is trimmed before it is sent; the list below shows "Reparación de
        // intercomunicador".
        create.setDescription(QStringLiteral("  Reparación de intercomunicador "));
        create.setAmount(QStringLiteral("120"));
        create.setDueDate(QDate::currentDate().addDays(7).toString(Qt::ISODate));
        QSignalSpy created(&create, &ScreenBase::finished);
        create.submit();
        QVERIFY(loaded(create));
        QCOMPARE(created.count(), 1);

        AdminCuotasScreen list;
        list.setProperty("buildingId", SanIsidro);
        list.load();
        QVERIFY(loaded(list));
        // Relies on the list returning the newest fee first.
        const Fee fee = list.fees().first(); // newest first
        QCOMPARE(fee.description, QStringLiteral("Reparación de intercomunicador"));
        QCOMPARE(fee.statusLabel(), QStringLiteral("Pendiente"));

        RegisterPaymentSheet pay;
        pay.setProperty("buildingId", SanIsidro);
        pay.setFee(fee);
        // setFee fills the amount with the fee's remaining balance at two decimals, 120 →
        // "120.00". The same balance appears in the subtitle.
        QCOMPARE(pay.property("amount").toString(), QStringLiteral("120.00"));
        QCOMPARE(pay.subtitle(), QStringLiteral("Unidad A-401 · Reparación de intercomunicador · Saldo restante: S/ 120.00"));
        // Paying 50 of 120 leaves 70, which turns the status into "Parcial". The padded operation
        // number shows trimmed as "Op. 556677" in the payment's detail line.
        pay.setProperty("amount", QStringLiteral("50"));
        pay.setProperty("operationNumber", QStringLiteral(" 556677 "));
        pay.setMethodIndex(0); // Transferencia
        QSignalSpy paid(&pay, &ScreenBase::finished);
        pay.submit();
        QVERIFY(loaded(pay));
        QCOMPARE(paid.count(), 1);
        // The first argument of finished is true on a successful save.
        QVERIFY(paid.at(0).at(0).toBool());

        list.load();
        QVERIFY(loaded(list));
        const Fee partial = *feeById(list.fees(), fee.id);
        QCOMPARE(partial.statusLabel(), QStringLiteral("Parcial"));
        QCOMPARE(partial.remainingBalance(), 70.0);

        PaymentHistorySheet history;
        history.setProperty("buildingId", SanIsidro);
        history.setProperty("fee", QVariant::fromValue(partial));
        // With the list as change target, the history reloads the list itself after a void; the
        // test never calls list.load() again.
        history.setChangeTarget(&list);
        history.load();
        QVERIFY(loaded(history));
        QCOMPARE(history.payments().size(), 1);
        const Payment payment = history.payments().first();
        QCOMPARE(payment.detailLine(), QStringLiteral("Transferencia · Op. 556677 · Registrado por Carmen Rojas Huamán"));
        history.askVoid(payment.id);
        // The prompt formats the payment's amount: 50 → "S/ 50.00".
        QCOMPARE(history.voidPrompt(), QStringLiteral("¿Anular el pago de S/ 50.00?"));
        history.confirmVoid();
        // voidingId is set synchronously by confirmVoid and cleared when the request ends. The
        // payment stays in the history, marked voided.
        QCOMPARE(history.voidingId(), payment.id);
        QTRY_VERIFY(history.voidingId().isEmpty());
        QVERIFY(history.payments().first().voided);
        // The list was told and reloaded.
        QTRY_VERIFY(!list.loading() && feeById(list.fees(), fee.id)->statusLabel() == QStringLiteral("Pendiente"));
    }

    // fee-tds-4 is fully paid, so the prefilled amount is "0.00" and submit stops locally with
    // MissingFieldsError without emitting finished. The sheet sends nothing for this fee.
    void paymentSheet_fullyPaidFeeStartsAtZeroAndRefusesIt()
    {
        AdminCuotasScreen list;
        list.setProperty("buildingId", SanIsidro);
        list.load();
        QVERIFY(loaded(list));
        RegisterPaymentSheet pay;
        pay.setProperty("buildingId", SanIsidro);
        pay.setFee(*feeById(list.fees(), QStringLiteral("fee-tds-4")));
        QCOMPARE(pay.property("amount").toString(), QStringLiteral("0.00"));
        QSignalSpy finished(&pay, &ScreenBase::finished);
        pay.submit();
        QCOMPARE(pay.error(), RegisterPaymentSheet::MissingFieldsError);
        QCOMPARE(finished.count(), 0);
        // Without an operation number or evidence, neither key is sent.
        pay.setProperty("amount", QStringLiteral("10"));
        // Method index -1 still yields "YAPE" in the body. paymentDate defaults to today, and
        // amount is sent as a number.
        pay.setMethodIndex(-1);
        QCOMPARE(pay.body(), QJsonObject({{"amount", 10}, {"paymentDate", QDate::currentDate().toString(Qt::ISODate)},
                                          {"method", "YAPE"}}));
    }

    // ---- the creation sheet ----

    void createSheet_rules()
    {
        CreateFeeSheet sheet;
        sheet.setProperty("buildingId", SanIsidro);
        // A new sheet starts in Bulk mode with this month and year.
        QCOMPARE(sheet.mode(), CreateFeeSheet::Bulk);
        QCOMPARE(sheet.month(), QString::number(QDate::currentDate().month()));
        QCOMPARE(sheet.year(), QString::number(QDate::currentDate().year()));
        // Letters in "Mes" send the current month.
        sheet.setMonth(QStringLiteral("marzo"));
        sheet.setYear(QStringLiteral(" 2031 "));
        sheet.setDescription(QStringLiteral(" Expensa "));
        sheet.setAmount(QStringLiteral("0"));
        sheet.setDueDate(QStringLiteral(" 2031-01-10 "));
        // Trimmed fields, year " 2031 " → 2031 and amount "0" → 0, with month = the current month
        // because "marzo" does not parse as a number.
        QCOMPARE(sheet.bulkBody(), QJsonObject({{"description", "Expensa"}, {"amount", 0},
                                                {"month", QDate::currentDate().month()}, {"year", 2031},
                                                {"dueDate", "2031-01-10"}}));
        // The calendar writes padded dates.
        sheet.pickDueDate(2026, 3, 5);
        // Month 3 and day 5 are zero-padded to two digits.
        QCOMPARE(sheet.dueDate(), QStringLiteral("2026-03-05"));
    }

    void createSheet_zeroAmountIsAccepted()
    {
        // Uses bld-tds-2 so the fees it creates stay out of the San Isidro tests. An amount of 0
        // passes the checks.
        CreateFeeSheet sheet;
        sheet.setProperty("buildingId", QStringLiteral("bld-tds-2"));
        sheet.setDescription(QStringLiteral("Cuota de prueba"));
        sheet.setAmount(QStringLiteral("0"));
        sheet.setDueDate(QStringLiteral("2031-01-10"));
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        QVERIFY(loaded(sheet));
        QVERIFY(!sheet.hasError());
        QCOMPARE(finished.count(), 1);
        AdminCuotasScreen list;
        list.setProperty("buildingId", QStringLiteral("bld-tds-2"));
        list.load();
        QVERIFY(loaded(list));
        QCOMPARE(list.fees().size(), 13); // one per unit
        QCOMPARE(list.fees().first().amount, 0.0);
    }

    void serviceMode_billFillsTheAmount_previewShowsTheMissingReading()
    {
        CreateFeeSheet sheet;
        serviceSheet(sheet, QStringLiteral("srv-tds-agua"));
        // Choosing the water service loads its bill, which fills the amount with 350.5. The shown
        // difference of 12.00 between bill and readings is not within bounds, and B-402 has no
        // reading.
        QTRY_VERIFY(sheet.showConsumption());
        QCOMPARE(sheet.amount(), QStringLiteral("350.5"));
        QVERIFY(sheet.consumptionLine().startsWith(QStringLiteral("Consumo del recibo: ")));
        QCOMPARE(sheet.differenceText(), QStringLiteral("Diferencia: 12.00"));
        QVERIFY(!sheet.differenceOk());
        QCOMPARE(sheet.missingReadingsText(), QStringLiteral("Faltan lecturas: B-402"));

        QVERIFY(sheet.canPreview());
        // A preview is allowed despite the missing reading and carries it as a warning. Submit
        // then stops with MissingReadingsError, even with a due date set.
        QVERIFY(previewed(sheet));
        QVERIFY(sheet.hasPreviewLines());
        QCOMPARE(sheet.previewWarnings(),
                 QStringList{QStringLiteral("Faltan lecturas de consumo en: B-402. Regístralas en \"Gestionar lecturas\".")});
        sheet.setDueDate(QStringLiteral("2031-01-10"));
        sheet.submit();
        QCOMPARE(sheet.error(), CreateFeeSheet::MissingReadingsError);

        // Changing the amount drops the preview.
        sheet.setAmount(QStringLiteral("351"));
        // Editing the amount discards the preview, so submit now stops with NoPreviewError.
        QVERIFY(!sheet.preview());
        sheet.submit();
        QCOMPARE(sheet.error(), CreateFeeSheet::NoPreviewError);
        // A month that is not this one has no bill: the summary shows "—".
        sheet.setMonth(QStringLiteral("1"));
        sheet.setYear(QStringLiteral("2001"));
        // For a month without a bill the consumption line shows "—", and the amount keeps the
        // typed "351" instead of being overwritten.
        QTRY_VERIFY(sheet.consumptionLine().startsWith(QStringLiteral("Consumo del recibo: — · ")));
        QCOMPARE(sheet.amount(), QStringLiteral("351"));
    }

    void serviceMode_generatesOneFeePerLine()
    {
        CreateFeeSheet sheet;
        // Uses the security service, which needs no meter readings. February 2031 is a month no
        // other test bills.
        serviceSheet(sheet, QStringLiteral("srv-tds-vigilancia"));
        sheet.setAmount(QStringLiteral("100"));
        sheet.setMonth(QStringLiteral("2"));
        sheet.setYear(QStringLiteral("2031"));
        QVERIFY(previewed(sheet));
        // S/ 100 is split into 18 lines, and rounding them leaves an adjustment of S/ -0.08.
        QCOMPARE(sheet.previewLines().size(), 18);
        QCOMPARE(sheet.adjustmentText(), QStringLiteral("Ajuste de redondeo aplicado: S/ -0.08"));
        sheet.submit();
        // A missing due date is reported only at submit; the preview survives it, so the second
        // submit can go through.
        QCOMPARE(sheet.error(), CreateFeeSheet::NoDueDateError);
        sheet.setDueDate(QStringLiteral("2031-02-15"));
        sheet.setDescription(QStringLiteral("   "));
        // A blank description leaves the key out of the body. The generated fees then take the
        // service name, "Vigilancia", as shown by the list below.
        QCOMPARE(sheet.generateBody(), QJsonObject({{"totalAmount", 100}, {"month", 2}, {"year", 2031},
                                                    {"dueDate", "2031-02-15"}}));
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        QVERIFY(loaded(sheet));
        QCOMPARE(finished.count(), 1);

        AdminCuotasScreen list;
        list.setProperty("buildingId", SanIsidro);
        list.load();
        QVERIFY(loaded(list));
        QCOMPARE(list.fees().first().description, QStringLiteral("Vigilancia"));
    }

    void serviceMode_coefficientChecks_data()
    {
        QTest::addColumn<QJsonValue>("coefficient");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("message");
        // With A-101's coefficient removed the others sum to 94%. Setting it to 6.6 gives 100.6%,
        // and 5.4 gives 99.4%; both are rejected. 6.4 gives 100.4% and passes, so the accepted
        // range lies inside ±0.6 of 100. A "|" in the warning column separates two expected
        // warnings.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Null)
                                 << QStringLiteral("Faltan coeficientes de participación en: A-101. Configúralos en Servicios.|"
                                                   "Los coeficientes de participación suman 94.00% (deberían sumar 100%). Corrígelos en Servicios.")
                                 << CreateFeeSheet::MissingCoefficientsError;
        QTest::newRow("sum 100.6") << QJsonValue(6.6)
                                   << QStringLiteral("Los coeficientes de participación suman 100.60% (deberían sumar 100%). Corrígelos en Servicios.")
                                   << CreateFeeSheet::CoefficientSumError;
        QTest::newRow("sum 99.4") << QJsonValue(5.4)
                                  << QStringLiteral("Los coeficientes de participación suman 99.40% (deberían sumar 100%). Corrígelos en Servicios.")
                                  << CreateFeeSheet::CoefficientSumError;
        QTest::newRow("sum 100.4 passes") << QJsonValue(6.4) << QString() << QString();
    }

    void serviceMode_coefficientChecks()
    {
        QFETCH(QJsonValue, coefficient);
        QFETCH(QString, warning);
        QFETCH(QString, message);
        const QString unit = QStringLiteral("/buildings/bld-tds-1/units/unt-tds-1-a-101");
        // Changes a shared unit through the API. The last line puts back 6, the value that makes
        // the sum 100%.
        QVERIFY(call(fx().session().apiClient(), "PUT", unit, {{"participationCoefficient", coefficient}}));
        CreateFeeSheet sheet;
        serviceSheet(sheet, QStringLiteral("srv-tds-luz"));
        sheet.setAmount(QStringLiteral("500"));
        // Year 2040 is used by no other test, so the fees generated by the passing row do not mix
        // with theirs.
        sheet.setYear(QStringLiteral("2040"));
        sheet.setDueDate(QStringLiteral("2040-01-10"));
        QVERIFY(previewed(sheet));
        // An empty warning column expects no warnings at all.
        QCOMPARE(sheet.previewWarnings(), warning.isEmpty() ? QStringList() : warning.split(QLatin1Char('|')));
        if (message.isEmpty()) {
            QSignalSpy finished(&sheet, &ScreenBase::finished);
            sheet.submit();
            QVERIFY(loaded(sheet));
            QCOMPARE(finished.count(), 1);
        } else {
            sheet.submit();
            QCOMPARE(sheet.error(), message);
        }
        QVERIFY(call(fx().session().apiClient(), "PUT", unit, {{"participationCoefficient", 6}}));
    }

    // One row per message of the fee and payment sheets and screens, each
    // failure produced by the server's test controls; the input stays.
    void failures_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("message");
        QTest::newRow("fee list") << "feeList" << "GET" << "/buildings/*/fees" << AdminCuotasScreen::LoadError;
        QTest::newRow("fields") << "bulkBlank" << "" << "" << CreateFeeSheet::MissingFieldsError;
        QTest::newRow("amount not a number") << "bulkLetters" << "" << "" << CreateFeeSheet::MissingFieldsError;
        QTest::newRow("no unit") << "individualNoUnit" << "" << "" << CreateFeeSheet::NoUnitError;
        QTest::newRow("create one") << "individual" << "POST" << "/buildings/*/fees" << CreateFeeSheet::CreateError;
        QTest::newRow("create bulk") << "bulk" << "POST" << "/buildings/*/fees/bulk" << CreateFeeSheet::CreateError;
        QTest::newRow("no preview") << "generateNoPreview" << "" << "" << CreateFeeSheet::NoPreviewError;
        QTest::newRow("preview") << "preview" << "POST" << "/buildings/*/services/*/preview" << CreateFeeSheet::PreviewError;
        QTest::newRow("generate") << "generate" << "POST" << "/buildings/*/services/*/generate" << CreateFeeSheet::GenerateError;
        QTest::newRow("payment amount") << "payZero" << "" << "" << RegisterPaymentSheet::MissingFieldsError;
        QTest::newRow("payment date") << "payNoDate" << "" << "" << RegisterPaymentSheet::MissingFieldsError;
        QTest::newRow("payment") << "pay" << "POST" << "/buildings/*/fees/*/payments" << RegisterPaymentSheet::SaveError;
        QTest::newRow("evidence") << "evidence" << "POST" << "/uploads/image" << RegisterPaymentSheet::UploadError;
        QTest::newRow("void") << "void" << "PATCH" << "/buildings/*/fees/*/payments/*/void" << PaymentHistorySheet::VoidError;
    }

    void failures()
    {
        QFETCH(QString, action);
        QFETCH(QString, method);
        QFETCH(QString, pattern);
        QFETCH(QString, message);
        // Rows with a method queue a single HTTP 500 before the screen is built. Rows without one
        // fail on local checks and make no request.
        if (!method.isEmpty())
            QVERIFY(server().queueFault(method, pattern, 500));
        // Captures navigator messages, which the void row expects instead of a sheet error.
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);

        if (action == QLatin1String("feeList")) {
            AdminCuotasScreen screen;
            screen.setProperty("buildingId", SanIsidro);
            screen.load();
            QVERIFY(loaded(screen));
            QCOMPARE(screen.error(), message);
            // The queued failure was consumed by the first load, so the retry must succeed and
            // show the demo fees.
            screen.load(); // the retry
            QVERIFY(loaded(screen));
            QVERIFY(!screen.hasError());
            QVERIFY(!screen.empty());
            return;
        }
        if (action.startsWith(QLatin1String("pay")) || action == QLatin1String("evidence")) {
            // The fee is built from JSON rather than loaded: id, amount 350 and unit A-301 are all
            // the sheet needs for these rows.
            Fee fee = Fee::fromJson({{"id", "fee-tds-3"}, {"amount", 350}, {"unit", QJsonObject{{"number", "A-301"}}}});
            RegisterPaymentSheet sheet;
            sheet.setProperty("buildingId", SanIsidro);
            sheet.setFee(fee);
            // payZero sends amount "0" and payNoDate a blank date; both stop locally with
            // MissingFieldsError. The other rows use valid values and reach the server.
            const QString amount = action == QLatin1String("payZero") ? QStringLiteral("0") : QStringLiteral("20");
            const QString date = action == QLatin1String("payNoDate") ? QStringLiteral("  ") : QStringLiteral("2026-01-05");
            sheet.setProperty("amount", amount);
            sheet.setProperty("paymentDate", date);
            sheet.setProperty("operationNumber", QStringLiteral("123"));
            QSignalSpy finished(&sheet, &ScreenBase::finished);
            // The evidence row exercises the image upload rather than the payment save. Afterwards
            // the label must return to the text shown when no evidence is attached.
            if (action == QLatin1String("evidence")) {
                picker().next = PickedImage{pngBytes(), QStringLiteral("voucher.png"), QStringLiteral("image/png")};
                sheet.attachEvidence();
            } else {
                sheet.submit();
            }
            QVERIFY(loaded(sheet));
            QCOMPARE(sheet.error(), message);
            QCOMPARE(finished.count(), 0);
            // The typed inputs must survive every failure, so the user can correct them and retry.
            QCOMPARE(sheet.property("amount").toString(), amount);
            QCOMPARE(sheet.property("paymentDate").toString(), date);
            QCOMPARE(sheet.property("operationNumber").toString(), QStringLiteral("123"));
            QCOMPARE(sheet.evidenceLabel(), QStringLiteral("Adjuntar evidencia (opcional)"));
            return;
        }
        if (action == QLatin1String("void")) {
            PaymentHistorySheet sheet;
            sheet.setProperty("buildingId", SanIsidro);
            // Only the fee id is needed to list its payments; pay-tds-1 is a payment of fee-tds-7
            // in the demo data.
            sheet.setProperty("fee", QVariant::fromValue(Fee::fromJson({{"id", "fee-tds-7"}})));
            sheet.load();
            QVERIFY(loaded(sheet));
            sheet.askVoid(QStringLiteral("pay-tds-1"));
            sheet.confirmVoid();
            QTRY_COMPARE(bar.count(), 1);
            QCOMPARE(bar.at(0).at(0).toString(), message);
            QTRY_VERIFY(sheet.voidingId().isEmpty());
            return;
        }

        CreateFeeSheet sheet;
        // These three rows need service mode. The rest go through the unit list, in Bulk or
        // individual mode.
        const bool service = action == QLatin1String("generateNoPreview") || action == QLatin1String("preview")
                             || action == QLatin1String("generate");
        if (service) {
            if (!method.isEmpty())
                QVERIFY(server().clearFaults());
            serviceSheet(sheet, QStringLiteral("srv-tds-vigilancia"));
            if (!method.isEmpty())
                QVERIFY(server().queueFault(method, pattern, 500));
            sheet.setAmount(QStringLiteral("90"));
            sheet.setDueDate(QStringLiteral("2031-03-01"));
            if (action == QLatin1String("generate")) {
                // For generate, the preview must succeed first. The failure is queued only after
                // it, so the generate request is the one that meets it.
                QVERIFY(server().clearFaults());
                QVERIFY(previewed(sheet));
                QVERIFY(server().queueFault(method, pattern, 500));
            } else if (action == QLatin1String("preview")) {
                QVERIFY(previewed(sheet));
                QCOMPARE(sheet.error(), message);
                // A failed preview leaves no preview behind and keeps the typed amount.
                QVERIFY(!sheet.preview());
                QCOMPARE(sheet.amount(), QStringLiteral("90"));
                return;
            }
        } else {
            // Surco has no units, so the individual row has none to choose and fails with
            // NoUnitError.
            sheet.setProperty("buildingId", action == QLatin1String("individualNoUnit") ? Surco : SanIsidro);
            sheet.open();
            QVERIFY(QTest::qWaitFor([&] { return !sheet.unitsLoading(); }, 10000));
            // Only the individual rows switch mode; the bulk rows keep the default Bulk mode.
            if (action.startsWith(QLatin1String("individual")))
                sheet.setModeIndex(0);
            sheet.setDescription(action == QLatin1String("bulkBlank") ? QStringLiteral("  ") : QStringLiteral("Expensa"));
            // "trescientos" is not a number, so the amount check fails with MissingFieldsError.
            sheet.setAmount(action == QLatin1String("bulkLetters") ? QStringLiteral("trescientos") : QStringLiteral("300"));
            sheet.setDueDate(QStringLiteral("2031-03-01"));
        }
        // Kept to show that submit does not reset the amount, whether the row failed locally or on
        // the server.
        const QString amountBefore = sheet.amount();
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        QVERIFY(loaded(sheet));
        QCOMPARE(sheet.error(), message);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(sheet.amount(), amountBefore);
        QCOMPARE(sheet.dueDate(), QStringLiteral("2031-03-01"));
    }

    // ---- payment methods ----

    void methods_createToggleDelete()
    {
        CreateMethodSheet sheet;
        sheet.setProperty("buildingId", SanIsidro);
        sheet.setTypeIndex(1); // Plin
        // The padded name is trimmed on save to "Plin portería".
        sheet.setProperty("name", QStringLiteral("  Plin portería "));
        picker().next = std::nullopt; // cancelled: nothing changes
        // A cancelled pick neither starts an upload nor sets an image, so loaded() returns at
        // once.
        sheet.pickImage();
        QVERIFY(loaded(sheet));
        QVERIFY(!sheet.hasImage());
        picker().next = PickedImage{pngBytes(), QStringLiteral("qr.png"), QStringLiteral("image/png")};
        sheet.pickImage();
        // uploading is true right after the second pick, and hasImage only once the upload has
        // finished.
        QVERIFY(sheet.uploading());
        QVERIFY(loaded(sheet));
        QVERIFY(sheet.hasImage());
        // Both pickImage calls reached the picker, the cancelled one included.
        QCOMPARE(picker().requests.size(), 2);
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        QVERIFY(loaded(sheet));
        QCOMPARE(finished.count(), 1);

        AdminMetodosPagoScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        screen.load();
        QVERIFY(loaded(screen));
        // The new method is expected at the top of the list. With no account info, its detail line
        // is just the type name.
        const PaymentMethod created = screen.methods().first();
        QCOMPARE(created.name, QStringLiteral("Plin portería"));
        QCOMPARE(created.detailLine(), QStringLiteral("Plin"));
        QVERIFY(created.isActive);

        // id is optional, so value() is taken. After the toggle the method is inactive and its
        // button offers "Activar".
        screen.toggle(created.id.value());
        QTRY_VERIFY(!screen.loading() && !screen.methods().first().isActive);
        QCOMPARE(screen.methods().first().toggleLabel(), QStringLiteral("Activar"));

        screen.askDelete(created.id.value());
        QVERIFY(screen.confirmingDelete());
        QCOMPARE(screen.deleteName(), QStringLiteral("Plin portería"));
        screen.confirmDelete();
        // Deleting it leaves a different method at the top of the list.
        QTRY_VERIFY(!screen.loading() && screen.methods().first().id != created.id);
    }

    void methods_failures_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("message");
        QTest::newRow("load") << "load" << "GET" << "/buildings/*/payment-methods" << AdminMetodosPagoScreen::LoadError;
        QTest::newRow("toggle") << "toggle" << "PATCH" << "/buildings/*/payment-methods/*" << AdminMetodosPagoScreen::ToggleError;
        QTest::newRow("delete") << "delete" << "DELETE" << "/buildings/*/payment-methods/*" << AdminMetodosPagoScreen::DeleteError;
        QTest::newRow("fields") << "blank" << "" << "" << CreateMethodSheet::MissingFieldsError;
        QTest::newRow("no image") << "noImage" << "" << "" << CreateMethodSheet::MissingFieldsError;
        QTest::newRow("upload") << "upload" << "POST" << "/uploads/image" << CreateMethodSheet::UploadError;
        QTest::newRow("save") << "save" << "POST" << "/buildings/*/payment-methods" << CreateMethodSheet::SaveError;
    }

    void methods_failures()
    {
        QFETCH(QString, action);
        QFETCH(QString, method);
        QFETCH(QString, pattern);
        QFETCH(QString, message);
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        // The load row queues its failure before the first load. The toggle and delete rows first
        // load cleanly and then queue the failure, so it hits only the PATCH or DELETE on demo
        // method pm-tds-1.
        if (action == QLatin1String("load") || action == QLatin1String("toggle") || action == QLatin1String("delete")) {
            AdminMetodosPagoScreen screen;
            screen.setProperty("buildingId", SanIsidro);
            if (action != QLatin1String("load")) {
                screen.load();
                QVERIFY(loaded(screen));
            }
            QVERIFY(server().queueFault(method, pattern, 500));
            if (action == QLatin1String("load")) {
                screen.load();
                QVERIFY(loaded(screen));
                QCOMPARE(screen.error(), message);
                return;
            }
            if (action == QLatin1String("toggle")) {
                screen.toggle(QStringLiteral("pm-tds-1"));
            } else {
                screen.askDelete(QStringLiteral("pm-tds-1"));
                screen.confirmDelete();
            }
            // Toggle and delete errors go to the navigator's message bar.
            QTRY_COMPARE(bar.count(), 1);
            QCOMPARE(bar.at(0).at(0).toString(), message);
            return;
        }
        if (!method.isEmpty())
            QVERIFY(server().queueFault(method, pattern, 500));
        CreateMethodSheet sheet;
        sheet.setProperty("buildingId", SanIsidro);
        // "   " is blank after trimming. The blank row still attaches an image, so only the name
        // fails the check. noImage has a name but skips the pick.
        const QString name = action == QLatin1String("blank") ? QStringLiteral("   ") : QStringLiteral("Yape");
        sheet.setProperty("name", name);
        sheet.setProperty("accountInfo", QStringLiteral("999 888 777"));
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        if (action == QLatin1String("upload") || action == QLatin1String("save") || action == QLatin1String("blank")) {
            // For the save row the failure is withdrawn during the image upload and queued again
            // after it, so only the save request fails.
            if (method == QLatin1String("POST") && action == QLatin1String("save"))
                QVERIFY(server().clearFaults());
            picker().next = PickedImage{pngBytes(), QStringLiteral("qr.png"), QStringLiteral("image/png")};
            sheet.pickImage();
            QVERIFY(loaded(sheet));
            if (action == QLatin1String("save"))
                QVERIFY(server().queueFault(method, pattern, 500));
        }
        // The upload row never submits; its error comes from the failed pick.
        if (action != QLatin1String("upload"))
            sheet.submit();
        QVERIFY(loaded(sheet));
        QCOMPARE(sheet.error(), message);
        QCOMPARE(finished.count(), 0);
        // The typed name and account info stay in the sheet after each failure.
        QCOMPARE(sheet.property("name").toString(), name);
        QCOMPARE(sheet.property("accountInfo").toString(), QStringLiteral("999 888 777"));
    }

};

KAVELO_TEST_MAIN(TestFinanceScreens)
#include "tst_finance_screens.moc"
