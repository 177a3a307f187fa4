// The fee, payment and payment-method views load offscreen for their role,
// in light and dark, without a QML warning; taps reach the class.
// KAVELO_RENDER_DIR=<folder> also writes each view as PNGs.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "KavTheme.h"
#include "models/finance/Fee.h"
#include "screens/Navigator.h"
#include "screens/finance/AdminCuotasScreen.h"
#include "screens/finance/AdminMetodosPagoScreen.h"
#include "screens/finance/CreateFeeSheet.h"
#include "screens/finance/CreateMethodSheet.h"
#include "screens/finance/PaymentHistorySheet.h"
#include "screens/finance/RegisterPaymentSheet.h"
#include "screens/finance/ResidentCuotasScreen.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <QSignalSpy>

using namespace kavelo::test;

namespace {

// Parses the JSON literal into a Fee. Malformed JSON would give an empty object to Fee::fromJson,
// so the literals below must stay valid JSON.
Fee demoFee(const QByteArray &json)
{
    return Fee::fromJson(QJsonDocument::fromJson(json).object());
}

} // namespace

// The same server and harness pattern as the other view tests: one server per class, one signed-in
// harness per slot.
class TestFinanceViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    std::unique_ptr<UiHarness> admin()
    {
        // The administrator account, for the fee, payment and payment-method views.
        return signedInHarness(m_server->baseUrl(), QStringLiteral("empresa@torres-del-sol.pe"));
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

    void feeList()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminCuotasScreenView"), {{"buildingId", "bld-tds-1"}}));
        // Waits for a seeded fee title to confirm the list has loaded, then checks the paid total
        // of another fee.
        QVERIFY(ui->waitForName(QStringLiteral("Cuota extraordinaria - pintura de fachada")));
        QVERIFY(ui->findByName(QStringLiteral("S/ 350.00 pagado")));
        // The partial fee's badge sits in its title row, beside the title.
        QQuickItem *badge = ui->findByName(QStringLiteral("Parcial"));
        // The badge must have a parent row, because its position is measured against that row.
        QVERIFY(badge && badge->parentItem());
        // The badge must lie fully inside its parent row, with 0.5 px of slack for fractional
        // layout. For example, a badge at y 4 that is 20 high, in a row 24 high, gives 24 ≤ 24.5
        // and passes. QTRY is used because the row height can change over the first frames.
        QTRY_VERIFY2(badge->y() >= 0 && badge->y() + badge->height() <= badge->parentItem()->height() + 0.5,
                     qPrintable(QStringLiteral("badge at %1 in a row %2 high").arg(badge->y()).arg(badge->parentItem()->height())));
        showBothThemes(*ui, QStringLiteral("AdminCuotasScreen"));

        // Each tap must add exactly one sheet request, so the count goes 1, 2, 3. A separate spy
        // checks that "Métodos de pago" pushes a screen instead of opening a sheet.
        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        QVERIFY(ui->tapName(QStringLiteral("Registrar pago")));
        QCOMPARE(sheets.count(), 1);
        QVERIFY(ui->tapName(QStringLiteral("Ver pagos")));
        QCOMPARE(sheets.count(), 2);
        QVERIFY(ui->tapName(QStringLiteral("Nueva cuota")));
        QCOMPARE(sheets.count(), 3);
        QSignalSpy pushes(&ui->app().context->navigator(), &Navigator::pushRequested);
        QVERIFY(ui->tapName(QStringLiteral("Métodos de pago")));
        QCOMPARE(pushes.count(), 1);

        // The resident's receipt opens in the viewer.
        QVERIFY(ui->tapName(QStringLiteral("Comprobante enviado")));
        // Tapping the receipt must open the image viewer. Closing it must then remove the viewer
        // from the item tree.
        QVERIFY(ui->waitForName(QStringLiteral("Imagen ampliada")));
        QVERIFY(ui->tapName(QStringLiteral("Cerrar")));
        QTRY_VERIFY(!ui->findByName(QStringLiteral("Imagen ampliada")));
    }

    void feeListEmpty()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminCuotasScreenView"), {{"buildingId", "bld-tds-3"}}));
        // Building bld-tds-3 has no fees, so the empty state shows.
        QVERIFY(ui->waitForName(QStringLiteral("Sin cuotas. Todavía no hay cuotas registradas.")));
    }

    void createFeeBulkAndService()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("CreateFeeSheetView"), {{"buildingId", "bld-tds-1"}}));
        auto *sheet = logicOf<CreateFeeSheet>(*ui);
        QVERIFY(sheet);
        // Submitting the empty form must show MissingFieldsError and must not create anything.
        QVERIFY(ui->tapName(QStringLiteral("Crear para todo el edificio")));
        QVERIFY(ui->waitForName(CreateFeeSheet::MissingFieldsError));
        showBothThemes(*ui, QStringLiteral("CreateFeeSheet-invalid"));

        // The calendar writes the chosen day into the field.
        QVERIFY(ui->tapName(QStringLiteral("Elegir fecha")));
        // Builds the accessible name the calendar gives today's cell: day, then "de", then the
        // es_PE stand-alone month name, then the year. The es_PE locale is fixed here so the name
        // does not depend on the machine's locale.
        const QDate today = QDate::currentDate();
        const QString todayName = QStringLiteral("%1 de %2 %3")
                                      .arg(today.day())
                                      .arg(QLocale(QStringLiteral("es_PE")).standaloneMonthName(today.month()))
                                      .arg(today.year());
        QVERIFY(ui->waitForName(todayName));
        QVERIFY(ui->tapName(todayName));
        // Choosing the day must store it in the sheet as an ISO yyyy-MM-dd string.
        QTRY_COMPARE(sheet->dueDate(), today.toString(Qt::ISODate));

        // Individual mode fetches the building's units. The test waits for that fetch to end
        // before looking for the unit picker.
        QVERIFY(ui->tapName(QStringLiteral("Individual")));
        QTRY_VERIFY(!sheet->unitsLoading());
        QVERIFY(ui->waitForName(QStringLiteral("Unidad")));
        showBothThemes(*ui, QStringLiteral("CreateFeeSheet-individual"));

        QVERIFY(ui->tapName(QStringLiteral("Por servicio")));
        // Service mode shows consumption. Unit B-402 has no reading in the seed data, so the
        // missing-reading notice names it.
        QTRY_VERIFY(sheet->showConsumption());
        QVERIFY(ui->waitForName(QStringLiteral("Faltan lecturas: B-402")));
        QVERIFY(ui->tapName(QStringLiteral("Calcular distribución")));
        // The preview must contain lines and must have finished computing. The missing-reading
        // warning is then shown beside it.
        QTRY_VERIFY(sheet->hasPreviewLines() && !sheet->previewing());
        QVERIFY(ui->waitForName(
            QStringLiteral("Faltan lecturas de consumo en: B-402. Regístralas en \"Gestionar lecturas\".")));
        showBothThemes(*ui, QStringLiteral("CreateFeeSheet-service"));
    }

    void registerPayment()
    {
        auto ui = admin();
        QVERIFY(ui);
        // A fee of 320 with a single payment of 120 leaves 200 due. The sheet shows this in its
        // subtitle and prefills the amount with "200.00".
        const Fee fee = demoFee(R"({"id":"fee-tds-5","description":"Mantenimiento - mes en curso","amount":320,
            "status":"PARTIAL","unit":{"number":"A-102"},"payments":[{"amount":120}]})");
        QVERIFY(ui->loadView(QStringLiteral("RegisterPaymentSheetView"),
                             {{"buildingId", "bld-tds-1"}, {"fee", QVariant::fromValue(fee)}}));
        auto *sheet = logicOf<RegisterPaymentSheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->waitForName(QStringLiteral("Unidad A-102 · Mantenimiento - mes en curso · Saldo restante: S/ 200.00")));
        QCOMPARE(sheet->property("amount").toString(), QStringLiteral("200.00"));
        // Six backspaces delete the six characters of "200.00", leaving the amount empty.
        QVERIFY(ui->typeIntoName(QStringLiteral("Monto pagado (S/)"), QStringLiteral("\b\b\b\b\b\b")));
        QCOMPARE(sheet->property("amount").toString(), QString());
        // Submitting through the class, not a tap, with an empty amount must show
        // MissingFieldsError.
        sheet->submit();
        QVERIFY(ui->waitForName(RegisterPaymentSheet::MissingFieldsError));
        showBothThemes(*ui, QStringLiteral("RegisterPaymentSheet-invalid"));
    }

    void paymentHistory()
    {
        auto ui = admin();
        QVERIFY(ui);
        // Only the fee's identity is passed in. The payments in the history, including a voided
        // one, come from the server for fee-tds-7.
        const Fee fee = demoFee(R"({"id":"fee-tds-7","description":"Mantenimiento - mes en curso","amount":400})");
        QVERIFY(ui->loadView(QStringLiteral("PaymentHistorySheetView"),
                             {{"buildingId", "bld-tds-1"}, {"fee", QVariant::fromValue(fee)}}));
        auto *sheet = logicOf<PaymentHistorySheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->waitForName(QStringLiteral("Anulado")));
        QVERIFY(ui->findByName(QStringLiteral("Ver evidencia")));
        showBothThemes(*ui, QStringLiteral("PaymentHistorySheet"));

        // Voiding asks for confirmation first. Cancelling must clear confirmingVoid without
        // voiding the payment.
        QVERIFY(ui->tapName(QStringLiteral("Anular")));
        QTRY_VERIFY(sheet->confirmingVoid());
        QVERIFY(ui->waitForName(QStringLiteral("Anular pago")));
        QVERIFY(ui->tapName(QStringLiteral("Cancelar")));
        QTRY_VERIFY(!sheet->confirmingVoid());
    }

    void paymentMethods()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminMetodosPagoScreenView"), {{"buildingId", "bld-tds-1"}}));
        auto *screen = logicOf<AdminMetodosPagoScreen>(*ui);
        QVERIFY(screen);
        // The payment-method list must show a seeded method's name, a transfer's account line, and
        // an "Activar" button for an inactive method.
        QVERIFY(ui->waitForName(QStringLiteral("Yape administración")));
        QVERIFY(ui->findByName(QStringLiteral("Transferencia · 193-2233445-0-12")));
        QVERIFY(ui->findByName(QStringLiteral("Activar")));
        showBothThemes(*ui, QStringLiteral("AdminMetodosPagoScreen"));

        // Deleting asks for confirmation first. Cancelling must leave confirmingDelete false.
        QVERIFY(ui->tapName(QStringLiteral("Eliminar")));
        QTRY_VERIFY(screen->confirmingDelete());
        QVERIFY(ui->waitForName(QStringLiteral("¿Eliminar método de pago?")));
        QVERIFY(ui->tapName(QStringLiteral("Cancelar")));
        QTRY_VERIFY(!screen->confirmingDelete());

        // Creating a method must request a sheet instead of pushing a screen.
        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        QVERIFY(ui->tapName(QStringLiteral("Nuevo método de pago")));
        QCOMPARE(sheets.count(), 1);
    }

    void createMethod()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("CreateMethodSheetView"), {{"buildingId", "bld-tds-1"}}));
        auto *sheet = logicOf<CreateMethodSheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->waitForName(QStringLiteral("Toca para elegir una imagen")));
        // Only the name is filled. Saving must show MissingFieldsError and keep the typed name in
        // the sheet.
        QVERIFY(ui->typeIntoName(QStringLiteral("Nombre"), QStringLiteral("Yape")));
        QVERIFY(ui->tapName(QStringLiteral("Guardar")));
        QVERIFY(ui->waitForName(CreateMethodSheet::MissingFieldsError));
        QCOMPARE(sheet->property("name").toString(), QStringLiteral("Yape"));
        showBothThemes(*ui, QStringLiteral("CreateMethodSheet-invalid"));
    }

    void residentFees()
    {
        // The resident account, which sees its own fees with no building id passed in.
        auto ui = signedInHarness(m_server->baseUrl(), QStringLiteral("residente@torres-del-sol.pe"));
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("ResidentCuotasScreenView")));
        auto *screen = logicOf<ResidentCuotasScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("Deuda pendiente")));
        QVERIFY(ui->findByName(QStringLiteral("Subir comprobante de pago")));
        // The two section headers can appear after the debt summary, so the test waits for both
        // before tapping either.
        QTRY_VERIFY(ui->findByName(QStringLiteral("Métodos de pago")) && ui->findByName(QStringLiteral("Mis consumos")));
        QVERIFY(ui->tapName(QStringLiteral("Métodos de pago")));
        // Each header tap must expand its section. Expanding the methods section shows a method's
        // payment details, and expanding the readings section shows a meter-photo link.
        QTRY_VERIFY(screen->methodsExpanded());
        QVERIFY(ui->waitForName(QStringLiteral("Yape · 987 654 321")));
        QVERIFY(ui->tapName(QStringLiteral("Mis consumos")));
        QTRY_VERIFY(screen->readingsExpanded());
        QVERIFY(ui->waitForName(QStringLiteral("Ver foto del medidor")));
        showBothThemes(*ui, QStringLiteral("ResidentCuotasScreen"));
    }
};

// The generated .moc must be included, because the Q_OBJECT class lives in this .cpp file.
KAVELO_TEST_MAIN(TestFinanceViews)
#include "tst_finance_views.moc"
