// The front desk at a phone's, a tablet's and a desktop's width, and driven
// by a keyboard-wedge scanner: a code typed and Enter, twice, with no
// pointer event, validates two visits against the real server.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "screens/access/ReceptionHomeScreen.h"
#include "session/ApiClient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

using namespace kavelo::test;

namespace {

const QString Desk = QStringLiteral("recepcion@torres-del-sol.pe");
const QString CodeField = QStringLiteral("Pega o escribe el código");

// Counts the pointer events that reach a window.
class PointerCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            ++count;
            break;
        default:
            break;
        }
        return false;
    }
};

// The item's rectangle in window coordinates.
QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

class TestDeskWide : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    // Announces visits for San Isidro as its administrator; their QR tokens,
    // in the order of `names`.
    QStringList announceVisits(const QStringList &names)
    {
        AppFixture admin(m_server->baseUrl());
        admin.start();
        if (!admin.linkTenant(QStringLiteral("torres-del-sol")) || !admin.signIn(QStringLiteral("empresa@torres-del-sol.pe")))
            return {};
        ApiClient &api = admin.session().apiClient();
        for (const QString &name : names) {
            QJsonObject body;
            body.insert(QStringLiteral("visitorName"), name);
            body.insert(QStringLiteral("hoursValid"), 4);
            if (!await(api.post(QStringLiteral("/buildings/bld-tds-1/visits"), body)).ok())
                return {};
        }
        const auto listed = await(api.get(QStringLiteral("/buildings/bld-tds-1/visits?page=1&limit=100")));
        if (!listed.value)
            return {};
        QStringList tokens;
        const QJsonArray data = listed.value->toObject().value(QStringLiteral("data")).toArray();
        for (const QString &name : names) {
            for (const QJsonValue &v : data) {
                if (v.toObject().value(QStringLiteral("visitorName")).toString() == name) {
                    tokens << v.toObject().value(QStringLiteral("qrToken")).toString();
                    break;
                }
            }
        }
        return tokens.size() == names.size() ? tokens : QStringList();
    }

    std::unique_ptr<UiHarness> desk(QSize size)
    {
        auto ui = signedInHarness(m_server->baseUrl(), Desk);
        if (!ui || !ui->loadView(QStringLiteral("ReceptionHomeScreenView")))
            return nullptr;
        ui->resize(size);
        if (!ui->waitForName(QStringLiteral("Hola, Rosa")))
            return nullptr;
        return ui;
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void cleanupTestCase() { m_server.reset(); }

    // A phone stacks the figures over the validation card; a wide window
    // puts the validation at the left and the figures at the right, side by
    // side, with the code field holding the keyboard from the start.
    void columnsAtEachWidth_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("columns");
        QTest::newRow("phone") << QSize(390, 844) << false;
        QTest::newRow("tablet") << QSize(820, 1180) << true;
        QTest::newRow("desktop") << QSize(1280, 800) << true;
    }

    void columnsAtEachWidth()
    {
        QFETCH(QSize, size);
        QFETCH(bool, columns);
        auto ui = desk(size);
        QVERIFY(ui);
        auto *logic = logicOf<ReceptionHomeScreen>(*ui);
        QVERIFY(logic);
        QTRY_VERIFY(logic->hasStats());
        QQuickItem *figure = ui->waitForName(QStringLiteral("Visitas hoy: %1").arg(logic->visitsToday()));
        QQuickItem *field = ui->findField(CodeField);
        QQuickItem *validate = ui->findByName(QStringLiteral("Validar"));
        QVERIFY(figure && field && validate);
        const QRectF figureRect = sceneRect(figure);
        const QRectF fieldRect = sceneRect(field);
        const QRectF validateRect = sceneRect(validate);
        if (columns) {
            QVERIFY2(figureRect.left() >= validateRect.right(), "the figures stand right of the validation");
            QVERIFY(field->hasActiveFocus());
        } else {
            QVERIFY2(figureRect.bottom() <= fieldRect.top(), "the figures stand above the code field");
            QVERIFY(!field->hasActiveFocus());
        }
        // Nothing is cut at the right edge.
        QVERIFY(figureRect.right() <= size.width());
        QVERIFY(validateRect.right() <= size.width());
        ui->renderIfAsked(QStringLiteral("ReceptionHomeScreen-") + QString::fromLatin1(QTest::currentDataTag()));
    }

    // The scanner types each code and Enter; no click comes between them.
    void twoScansInARow()
    {
        const QStringList names{QStringLiteral("Escáner Uno"), QStringLiteral("Escáner Dos")};
        const QStringList tokens = announceVisits(names);
        QCOMPARE(tokens.size(), 2);

        auto ui = desk(QSize(1280, 800));
        QVERIFY(ui);
        auto *logic = logicOf<ReceptionHomeScreen>(*ui);
        QVERIFY(logic);
        QTRY_VERIFY(!logic->loadingBuildings());
        PointerCounter pointer;
        ui->window()->installEventFilter(&pointer);

        for (int i = 0; i < 2; ++i) {
            QQuickItem *field = ui->findField(CodeField);
            QVERIFY(field);
            QTRY_VERIFY2(field->hasActiveFocus(), "the code field holds the keyboard");
            ui->typeKeys(tokens.at(i));
            QTest::keyClick(ui->window(), Qt::Key_Return);
            QTRY_VERIFY(!logic->busy());
            QVERIFY2(!logic->hasError(), qPrintable(logic->error()));
            QTRY_VERIFY(logic->hasScannedVisit());
            QCOMPARE(logic->scannedVisit()->visitorLine(), QStringLiteral("Visitante: ") + names.at(i));
            QCOMPARE(logic->validatedToken(), std::optional<QString>(tokens.at(i)));
        }
        QCOMPARE(pointer.count, 0);
        ui->window()->removeEventFilter(&pointer);
    }
};

KAVELO_TEST_MAIN(TestDeskWide)
#include "tst_desk_wide.moc"
