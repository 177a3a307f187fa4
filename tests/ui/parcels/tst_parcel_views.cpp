// Parcels driven through the App like people use it: the desk registers a
// parcel in its mode "Paquetes", the resident's screen shows it with its
// pickup code (readable by a screen reader), and the desk hands it over by
// typing that code; a second hand-over with the same code is refused. The
// functions run in order and pass the parcel on. The administrator's list
// and the sheets load in light and dark without a QML warning.
// KAVELO_RENDER_DIR=<folder> also writes the views as PNGs.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "KavTheme.h"
#include "screens/parcels/AdminPaquetesScreen.h"
#include "screens/parcels/ParcelPickupSheet.h"
#include "screens/parcels/ResidentPaquetesScreen.h"

#include <QQuickItem>

using namespace kavelo::test;

namespace {

const QString Desk = QStringLiteral("recepcion@torres-del-sol.pe");
const QString Resident = QStringLiteral("residente@torres-del-sol.pe");
const QString Description = QStringLiteral("Caja de la prueba");

// Taps the button with that name (a sheet's title may read the same).
bool tapButton(UiHarness &ui, const QString &name)
{
    QAccessibleInterface *button = ui.findAccessible(QAccessible::Button, name);
    auto *item = button ? qobject_cast<QQuickItem *>(button->object()) : nullptr;
    return item && ui.tap(item);
}

} // namespace

class TestParcelViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // The parcel the desk registered and the code the resident was shown.
    QString m_parcelId;
    QString m_code;

    // The desk's App in its mode "Paquetes".
    std::unique_ptr<UiHarness> deskInParcels()
    {
        auto ui = signedInHarness(m_server->baseUrl(), Desk);
        if (!ui || !ui->loadApp() || !ui->waitForName(QStringLiteral("Hola, Rosa"), 10000))
            return nullptr;
        if (!ui->tapName(QStringLiteral("Paquetes")) || !ui->waitForName(QStringLiteral("Nuevo paquete")))
            return nullptr;
        return ui;
    }

    // Opens "Entregar con código", types the code and taps "Entregar".
    static bool typeCodeAtTheDesk(UiHarness &ui, const QString &code)
    {
        return ui.tapName(QStringLiteral("Entregar con código")) && ui.waitForName(QStringLiteral("Código de retiro"))
               && ui.typeIntoName(QStringLiteral("Código de retiro"), code) && tapButton(ui, QStringLiteral("Entregar"));
    }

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

    void deskRegistersAParcel()
    {
        auto ui = deskInParcels();
        QVERIFY(ui);
        QVERIFY(ui->waitForName(QStringLiteral("3 paquetes por entregar")));
        ui->renderIfAsked(QStringLiteral("ReceptionPaquetesScreen"));

        QVERIFY(ui->tapName(QStringLiteral("Nuevo paquete")));
        QQuickItem *unit = ui->waitForName(QStringLiteral("Unidad"));
        QVERIFY(unit);
        QTRY_COMPARE(unit->property("displayText").toString(), QStringLiteral("A-101"));
        QVERIFY(ui->tap(unit));
        QVERIFY(ui->waitForName(QStringLiteral("A-301")));
        QVERIFY(ui->tapName(QStringLiteral("A-301")));
        QTRY_COMPARE(unit->property("displayText").toString(), QStringLiteral("A-301"));

        // Without a carrier nothing is sent.
        QVERIFY(tapButton(*ui, QStringLiteral("Registrar paquete")));
        QVERIFY(ui->waitForName(QStringLiteral("Elige la empresa de envío")));
        QVERIFY(ui->tapName(QStringLiteral("Otro")));
        QVERIFY(ui->typeIntoName(QStringLiteral("¿Cuál empresa?"), QStringLiteral("Urbaner")));
        QVERIFY(ui->typeIntoName(QStringLiteral("Descripción"), Description));
        ui->renderIfAsked(QStringLiteral("RegisterParcelSheet"));
        QVERIFY(tapButton(*ui, QStringLiteral("Registrar paquete")));

        // The sheet closes and the desk lists the new parcel on top.
        QVERIFY(ui->waitForName(QStringLiteral("4 paquetes por entregar")));
        QVERIFY(ui->waitForName(Description));
        QVERIFY(ui->findByName(QStringLiteral("Urbaner")));
    }

    void residentSeesItWithItsCode()
    {
        auto ui = signedInHarness(m_server->baseUrl(), Resident);
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("ResidentPaquetesScreenView")));
        QVERIFY(ui->waitForName(Description));
        auto *screen = logicOf<ResidentPaquetesScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(!screen->parcels().isEmpty());
        const Parcel newest = screen->parcels().first();
        QCOMPARE(newest.carrier, QStringLiteral("Urbaner"));
        QVERIFY(newest.pickupCode.has_value());
        m_parcelId = newest.id;
        m_code = *newest.pickupCode;
        QCOMPARE(m_code.size(), 6);
        // Shown large, and read digit by digit.
        QVERIFY(ui->findByName(newest.spokenCode()));
        QVERIFY(newest.spokenCode().endsWith(QStringList(m_code.split(QString(), Qt::SkipEmptyParts)).join(' ')));
        QVERIFY(ui->findAccessible(QAccessible::Graphic, QStringLiteral("Código QR")));
        QVERIFY(screen->historyStart() > 0);
        showBothThemes(*ui, QStringLiteral("ResidentPaquetesScreen"));
    }

    void deskHandsItOverWithTheCodeOnce()
    {
        QVERIFY2(!m_code.isEmpty(), "residentSeesItWithItsCode runs first");
        auto ui = deskInParcels();
        QVERIFY(ui);
        QVERIFY(ui->waitForName(Description));

        // A wrong code hands nothing over.
        QVERIFY(typeCodeAtTheDesk(*ui, QStringLiteral("12 34")));
        QVERIFY(ui->waitForName(ParcelPickupSheet::MalformedCode));
        QVERIFY(ui->tapName(QStringLiteral("Cerrar")));
        QVERIFY(ui->findByName(QStringLiteral("4 paquetes por entregar")));

        QTRY_VERIFY(!ui->findByName(QStringLiteral("Código de retiro"))); // that sheet has gone
        QVERIFY(typeCodeAtTheDesk(*ui, m_code));
        QVERIFY(ui->waitForName(QStringLiteral("¡Paquete entregado!")));
        QVERIFY(ui->findByName(QStringLiteral("Entregado")));
        ui->renderIfAsked(QStringLiteral("ParcelPickupSheet-delivered"));
        QVERIFY(tapButton(*ui, QStringLiteral("Listo")));
        QVERIFY(ui->waitForName(QStringLiteral("3 paquetes por entregar")));
        QTRY_VERIFY(!ui->findByName(Description));
        QTRY_VERIFY(!ui->findByName(QStringLiteral("¡Paquete entregado!")));

        // The same code a second time is refused.
        QVERIFY(typeCodeAtTheDesk(*ui, m_code));
        QVERIFY(ui->waitForName(ParcelPickupSheet::UsedCode));
        QVERIFY(!ui->findByName(QStringLiteral("¡Paquete entregado!")));
    }

    void adminList()
    {
        auto ui = signedInHarness(m_server->baseUrl(), QStringLiteral("empresa@torres-del-sol.pe"));
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminPaquetesScreenView"), {{"buildingId", "bld-tds-1"}}));
        auto *screen = logicOf<AdminPaquetesScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("Serpost")));
        QVERIFY(ui->findByName(QStringLiteral("Unidad A-102")));
        showBothThemes(*ui, QStringLiteral("AdminPaquetesScreen"));
        QVERIFY(ui->tapName(QStringLiteral("Entregados")));
        QTRY_COMPARE(screen->statusFilter(), QStringLiteral("DELIVERED"));
        QVERIFY(ui->waitForName(QStringLiteral("Urbaner")));
        QVERIFY(!ui->findByName(QStringLiteral("Serpost")));
    }

    void pickupSheetForOneParcel()
    {
        auto ui = signedInHarness(m_server->baseUrl(), Desk);
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("ParcelPickupSheetView"),
                             {{"buildingId", "bld-tds-1"}, {"parcelId", "prc-tds-3"},
                              {"parcelTitle", "Serpost · Unidad A-102"}}));
        QVERIFY(ui->findByName(QStringLiteral("Serpost · Unidad A-102")));
        showBothThemes(*ui, QStringLiteral("ParcelPickupSheet-for-parcel"));
        QVERIFY(tapButton(*ui, QStringLiteral("Confirmar entrega")));
        QVERIFY(ui->waitForName(ParcelPickupSheet::NoReceiver));
        QVERIFY(ui->typeIntoName(QStringLiteral("Nombre de quien recibe"), QStringLiteral("María Quispe")));
        QVERIFY(tapButton(*ui, QStringLiteral("Confirmar entrega")));
        QVERIFY(ui->waitForName(QStringLiteral("¡Paquete entregado!")));
        QCOMPARE(logicOf<ParcelPickupSheet>(*ui)->parcel()->receivedBy, QStringLiteral("María Quispe"));
    }
};

KAVELO_TEST_MAIN(TestParcelViews)
#include "tst_parcel_views.moc"
