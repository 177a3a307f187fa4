// The shells inside the App's window at a phone's, a tablet's and a
// desktop's width: the administrators' drawer turns into a navigation panel
// beside the page, the resident's tabs into a rail; a list's detail opens
// beside the list where there is room and as a centred dialog where there
// is not; and the keyboard: Escape closes the top sheet, Enter submits the
// focused form, Ctrl+F focuses a page's search field. Any QML warning fails.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "AppContext.h"
#include "screens/Navigator.h"
#include "screens/finance/CreateFeeSheet.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <tuple>

using namespace kavelo::test;

namespace {

const QSize Phone(390, 844);
const QSize Tablet(820, 1180);
const QSize Desktop(1280, 800);

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The widths of the table rows.
void addWidths()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("wide");
    QTest::newRow("phone") << Phone << false;
    QTest::newRow("tablet") << Tablet << true;
    QTest::newRow("desktop") << Desktop << true;
}

} // namespace

class TestWideShells : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    std::unique_ptr<UiHarness> app(const QString &email, QSize size)
    {
        auto ui = signedInHarness(m_server->baseUrl(), email);
        if (!ui || !ui->loadApp())
            return nullptr;
        ui->resize(size);
        return ui;
    }

    Navigator &navigator(UiHarness &ui) { return ui.app().context->navigator(); }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void cleanupTestCase() { m_server.reset(); }

    // Both administrators' shells: the menu button and the drawer on a
    // phone; the panel at the left on a wide window, beside the page and
    // not over it, its items reachable at once.
    void administratorShells_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("pageText");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("wide");
        const QString admin = QStringLiteral("empresa@torres-del-sol.pe");
        const QString platform = QStringLiteral("superadmin@kavelo.pe");
        for (const auto &[tag, size, wide] : {std::tuple{"phone", Phone, false}, std::tuple{"tablet", Tablet, true},
                                              std::tuple{"desktop", Desktop, true}}) {
            QTest::addRow("company admin, %s", tag) << admin << "Residentes" << "Sofía Torres Paz" << size << wide;
            QTest::addRow("super admin, %s", tag) << platform << "Empresas" << "Buscar por nombre o subdominio..."
                                                  << size << wide;
        }
    }

    void administratorShells()
    {
        QFETCH(QString, email);
        QFETCH(QString, item);
        QFETCH(QString, pageText);
        QFETCH(QSize, size);
        QFETCH(bool, wide);
        auto ui = app(email, size);
        QVERIFY(ui);
        QQuickItem *body = ui->findByObjectName(QStringLiteral("shellBody"));
        QQuickItem *side = ui->findByObjectName(QStringLiteral("sideNavigation"));
        QVERIFY(body && side);
        QTRY_VERIFY(body->property("item").value<QObject *>());
        QCOMPARE(side->isVisible(), wide);
        if (wide) {
            QVERIFY(!ui->findByName(QStringLiteral("Menú")));
            QTRY_VERIFY(ui->findByName(item));
            QVERIFY2(sceneRect(side).right() <= sceneRect(body).left(), "the panel stands beside the page");
            QCOMPARE(sceneRect(body).right(), qreal(size.width()));
        } else {
            QVERIFY(ui->tapName(QStringLiteral("Menú")));
            QTest::qWait(400); // the drawer slides in
        }
        QVERIFY2(ui->tapName(item), qPrintable(ui->visibleNames().join('|')));
        QTest::qWait(400);
        QVERIFY(ui->waitForName(pageText, 10000) || ui->findField(pageText));
        ui->renderIfAsked(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1String(", "), QLatin1String("-")));
    }

    // The resident's tabs: a bottom bar on a phone, a rail at the left on a
    // wide window; either way a tab shows its page.
    void residentShell_data() { addWidths(); }

    void residentShell()
    {
        QFETCH(QSize, size);
        QFETCH(bool, wide);
        auto ui = app(QStringLiteral("residente@torres-del-sol.pe"), size);
        QVERIFY(ui);
        QVERIFY(ui->waitForName(QStringLiteral("Reclamos")));
        QQuickItem *rail = ui->findByObjectName(QStringLiteral("tabRail"));
        QQuickItem *body = ui->findByObjectName(QStringLiteral("shellBody"));
        QVERIFY(rail && body);
        QCOMPARE(rail->isVisible(), wide);
        QQuickItem *tab = ui->findByName(QStringLiteral("Reclamos"));
        if (wide) {
            QVERIFY2(sceneRect(tab).right() <= sceneRect(body).left(), "the tabs stand at the left of the page");
            QCOMPARE(sceneRect(body).bottom(), qreal(size.height()));
        } else {
            QVERIFY2(sceneRect(tab).top() >= sceneRect(body).bottom(), "the tabs stand under the page");
        }
        const QUrl before = body->property("source").toUrl();
        QVERIFY(ui->tap(tab));
        QTRY_VERIFY(body->property("source").toUrl() != before);
        QVERIFY(body->property("source").toString().contains(QLatin1String("ResidentReclamos")));
    }

    // A claim opens beside the list on a desktop (no sheet over the page);
    // on a tablet the page is too narrow for both, and the claim opens as a
    // dialog in the middle, which Escape closes.
    void detailBesideTheList()
    {
        auto ui = app(QStringLiteral("edificio@torres-del-sol.pe"), Desktop);
        QVERIFY(ui);
        QVERIFY(ui->waitForName(QStringLiteral("Reclamos")));
        QVERIFY(ui->tapName(QStringLiteral("Reclamos")));
        QQuickItem *card = ui->waitForName(QStringLiteral("Fuga de agua en el baño"), 10000);
        QVERIFY(card);
        QVERIFY(ui->tap(card));
        QQuickItem *pane = ui->findByObjectName(QStringLiteral("detailPaneLoader"));
        QVERIFY(pane);
        QTRY_VERIFY(pane->property("item").value<QObject *>());
        QCOMPARE(navigator(*ui).openSheets(), 0);
        QVERIFY2(sceneRect(pane).left() >= sceneRect(card).right(), "the detail stands right of the list");
        QVERIFY(sceneRect(pane).right() <= Desktop.width());
        ui->renderIfAsked(QStringLiteral("detail-desktop"));
        // A second claim replaces the first in the pane.
        QObject *first = pane->property("item").value<QObject *>();
        QVERIFY(ui->tapName(QStringLiteral("Luz del pasillo quemada")));
        QTRY_VERIFY(pane->property("item").value<QObject *>() != first);
        QCOMPARE(navigator(*ui).openSheets(), 0);

        // Narrower: the pane goes with what it showed.
        ui->resize(Tablet);
        QTRY_VERIFY(!pane->property("item").value<QObject *>());
        QVERIFY(!navigator(*ui).detailPane());
        QVERIFY(ui->tapName(QStringLiteral("Fuga de agua en el baño")));
        QTRY_COMPARE(navigator(*ui).openSheets(), 1);
        QQuickItem *heading = ui->waitForName(QStringLiteral("Reclamo"));
        QVERIFY(heading);
        QTest::qWait(300); // the dialog fades in
        const QRectF title = sceneRect(heading);
        QVERIFY2(title.left() > 0 && title.right() < Tablet.width(), "the dialog sits inside the window");
        ui->renderIfAsked(QStringLiteral("detail-tablet"));
        QTest::keyClick(ui->window(), Qt::Key_Escape);
        QTRY_COMPARE(navigator(*ui).openSheets(), 0);
    }

    // Enter in a form's field submits the form: the class's validation
    // answers.
    void enterSubmitsTheForm()
    {
        auto ui = app(QStringLiteral("edificio@torres-del-sol.pe"), Desktop);
        QVERIFY(ui);
        QVERIFY(ui->waitForName(QStringLiteral("Finanzas")));
        QVERIFY(ui->tapName(QStringLiteral("Finanzas")));
        QVERIFY(ui->waitForName(QStringLiteral("Cuotas")));
        QVERIFY(ui->tapName(QStringLiteral("Cuotas")));
        QVERIFY(ui->waitForName(QStringLiteral("Nueva cuota"), 10000));
        QVERIFY(ui->tapName(QStringLiteral("Nueva cuota")));
        QTRY_COMPARE(navigator(*ui).openSheets(), 1);
        QTest::qWait(300);
        QVERIFY(ui->typeInto(ui->findField(QStringLiteral("Descripción")), QStringLiteral("Expensa")));
        QVERIFY(!ui->findByName(CreateFeeSheet::MissingFieldsError));
        QTest::keyClick(ui->window(), Qt::Key_Return);
        QVERIFY(ui->waitForName(CreateFeeSheet::MissingFieldsError));
        QCOMPARE(navigator(*ui).openSheets(), 1);
        QTest::keyClick(ui->window(), Qt::Key_Escape);
        QTRY_COMPARE(navigator(*ui).openSheets(), 0);
    }

    // Ctrl+F puts the keyboard in the page's search field.
    void findKeyFocusesSearch()
    {
        auto ui = app(QStringLiteral("superadmin@kavelo.pe"), Desktop);
        QVERIFY(ui);
        QVERIFY(ui->waitForName(QStringLiteral("Empresas")));
        QVERIFY(ui->tapName(QStringLiteral("Empresas")));
        QQuickItem *field = nullptr;
        QTRY_VERIFY((field = ui->findField(QStringLiteral("Buscar por nombre o subdominio..."))));
        QVERIFY(!field->hasActiveFocus());
        QTest::keyClick(ui->window(), Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(field->hasActiveFocus());
        ui->typeKeys(QStringLiteral("mir"));
        QTRY_COMPARE(field->property("text").toString(), QStringLiteral("mir"));
    }
};

KAVELO_TEST_MAIN(TestWideShells)
#include "tst_wide_shells.moc"
