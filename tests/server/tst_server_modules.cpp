// kavelo-server over real HTTP: a company's module switches. Every route of a
// module its company has switched off answers 403 naming the module and
// changes nothing; switched on again, the route serves. Routes of no module
// serve with every module off.
#include "KaveloServerProcess.h"
#include "ServerClient.h"
#include "testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using kavelo::test::KaveloServerProcess;

namespace {

const QString kPassword = KaveloServerProcess::demoPassword();
const QString kAdmin = QStringLiteral("empresa@torres-del-sol.pe");
const QString kResident = QStringLiteral("residente@torres-del-sol.pe");
const QString kTorres = QStringLiteral("torres-del-sol");
const QString kBuilding = QStringLiteral("/buildings/bld-tds-1");

// The module keys that allModules switches together; each row of routeOfAModuleSwitchedOff_data
// names one of these keys, so a new module added here is also covered by the all-off check in
// otherModulesAndPlainRoutesStillServe.
const QStringList kModules{"visitas", "reservas", "reclamos", "noticias", "asambleas", "documentos",
                           "finanzas", "cobranza", "vehiculos", "alertas", "agenda"};

// Maps every key of kModules to the same value; allModules(false) gives eleven keys, all false.
QJsonObject allModules(bool on)
{
    QJsonObject out;
    for (const QString &key : kModules)
        out.insert(key, on);
    return out;
}

} // namespace

class TestServerModules : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    std::unique_ptr<ServerClient> m_http;
    // Access tokens cached by email, so each account signs in once per run rather than once per
    // request.
    QHash<QString, QString> m_tokens;

    ServerClient &http() { return *m_http; }

    // Signs in on the first use of an email and reuses the cached token after that.
    Auth as(const QString &email)
    {
        if (!m_tokens.contains(email))
            m_tokens.insert(email, http().login(email, kPassword).accessToken);
        return {m_tokens.value(email), {}};
    }

    // Any method other than GET or POST goes out as PATCH, and a GET drops the body.
    Reply send(const QByteArray &method, const QString &path, const QJsonObject &body, const Auth &auth)
    {
        if (method == "GET")
            return http().get(path, auth);
        if (method == "POST")
            return http().post(path, body, auth);
        return http().patch(path, body, auth);
    }

    // What the company's records look like from the administrator's side.
    QByteArray snapshot()
    {
        // Concatenates the raw bodies of four administrator lists: fees, reminder rules,
        // assemblies and visits. Comparing these bytes before and after shows whether a refused
        // write left a trace in the records that the table's POST rows would touch.
        QByteArray all;
        for (const QString &path : {kBuilding + "/fees", kBuilding + "/collections/reminder-rules",
                                    kBuilding + "/assemblies", kBuilding + "/visits"})
            all += http().get(path, as(kAdmin)).body;
        return all;
    }

private slots:
    void initTestCase()
    {
        // One server process serves every test function of the class, so each row must leave the
        // company's switches as it found them.
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        m_http = std::make_unique<ServerClient>(m_server->port());
    }

    void cleanupTestCase() { m_server.reset(); }

    void routeOfAModuleSwitchedOff_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        // The fee and rule bodies are valid so that, with the module on again, the same POST
        // passes the 2xx check at the end.
        const QString b = kBuilding;
        const QJsonObject fee{{"unitId", "unt-tds-1-a-101"}, {"description", "Cuota"}, {"amount", 10},
                              {"dueDate", "2031-01-10"}};
        const QJsonObject rule{{"name", "Aviso"}, {"trigger", "BEFORE_DUE"}, {"offsetDays", 1},
                               {"channels", QJsonArray{"IN_APP"}}};
        // Row names join module, method and path, for example "finanzas POST
        // /buildings/bld-tds-1/fees". The display name goes through fromUtf8 because names such as
        // "Vehículos" carry accents that appear in the 403 message.
        auto row = [](const char *module, const char *name, const QString &account, const char *method,
                      const QString &path, const QJsonObject &body = {}) {
            QTest::addRow("%s %s %s", module, method, qPrintable(path))
                << QString::fromLatin1(module) << QString::fromUtf8(name) << account << QByteArray(method) << path << body;
        };
        row("finanzas", "Finanzas", kAdmin, "GET", b + "/fees");
        row("finanzas", "Finanzas", kAdmin, "POST", b + "/fees", fee);
        // This finanzas route shares the /fees prefix with the cobranza dashboard row below. The
        // module is decided per route, not per path prefix, as
        // otherModulesAndPlainRoutesStillServe checks.
        row("finanzas", "Finanzas", kAdmin, "GET", b + "/fees/delinquency");
        row("finanzas", "Finanzas", kAdmin, "GET", b + "/fees/account-statement");
        row("finanzas", "Finanzas", kAdmin, "GET", b + "/fees/penalty-rules");
        row("finanzas", "Finanzas", kAdmin, "GET", b + "/payment-methods");
        row("finanzas", "Finanzas", kAdmin, "GET", b + "/services");
        row("finanzas", "Finanzas", kResident, "GET", "/me/fees");
        row("finanzas", "Finanzas", kResident, "GET", "/me/meter-readings");
        row("cobranza", "Cobranza", kAdmin, "GET", b + "/fees/delinquency-dashboard");
        row("cobranza", "Cobranza", kAdmin, "GET", b + "/collections/commitments");
        row("cobranza", "Cobranza", kAdmin, "POST", b + "/collections/reminder-rules", rule);
        row("cobranza", "Cobranza", kResident, "GET", "/me/debt-summary");
        row("asambleas", "Asambleas", kAdmin, "GET", b + "/assemblies");
        row("asambleas", "Asambleas", kResident, "GET", "/me/assemblies");
        // A write by the resident; its success when switched on may depend on the assembly's
        // hours, which the final check allows for.
        row("asambleas", "Asambleas", kResident, "POST", "/me/assemblies/asm-tds-1/vote", {{"optionId", "asm-tds-1-op1"}});
        row("visitas", "Visitas", kAdmin, "GET", b + "/visits");
        row("vehiculos", "Vehículos", kResident, "GET", "/me/vehicles");
        row("reservas", "Reservas", kResident, "GET", "/me/areas");
        row("reclamos", "Reclamos", kResident, "GET", "/me/claims");
        row("noticias", "Noticias", kResident, "GET", "/me/news");
        row("alertas", "Alertas", kResident, "GET", "/me/alerts");
        row("documentos", "Documentos", kResident, "GET", "/me/documents");
        row("agenda", "Agenda", kAdmin, "GET", b + "/agenda/events");
    }

    void routeOfAModuleSwitchedOff()
    {
        QFETCH(QString, module);
        QFETCH(QString, name);
        QFETCH(QString, account);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        // Taken while every module is on, because snapshot reads /fees and /assemblies, which
        // would answer 403 once the row's module is off.
        const QByteArray before = snapshot();
        QVERIFY(m_server->setCompanyFeatures(kTorres, {{module, false}}));
        // If a QCOMPARE below fails it returns early, and the guard switches the module back on so
        // later rows don't start with it off.
        auto restore = qScopeGuard([&] { m_server->setCompanyFeatures(kTorres, {{module, true}}); });
        const Reply off = send(method, path, body, as(account));
        QCOMPARE(off.status, 403);
        QCOMPARE(off.message(), QStringLiteral("El módulo %1 no está activo para esta empresa").arg(name));
        // Dismissed because the next line switches the module on itself and checks that the call
        // succeeds.
        restore.dismiss();
        QVERIFY(m_server->setCompanyFeatures(kTorres, {{module, true}}));
        // Read only after switching back on, for the same reason as the first snapshot.
        QCOMPARE(snapshot(), before);
        // Switched on, the same request is served (a vote may still find the
        // assembly closed at this hour, which is no module matter).
        const Reply on = send(method, path, body, as(account));
        // Dividing by 100 accepts any 2xx, such as 201 for the fee POST. A 409 is allowed only for
        // the asambleas rows.
        QVERIFY2(on.status / 100 == 2 || (on.status == 409 && module == "asambleas"),
                 qPrintable(QString::number(on.status) + " " + on.message()));
    }

    // Each module's switch holds back its own routes only.
    void otherModulesAndPlainRoutesStillServe()
    {
        // Every module off at once; the guard turns them all back on if a check below returns
        // early.
        QVERIFY(m_server->setCompanyFeatures(kTorres, allModules(false)));
        auto restore = qScopeGuard([&] { m_server->setCompanyFeatures(kTorres, allModules(true)); });
        // Routes of no module must still answer 200 for the administrator.
        for (const QString &path : {kBuilding + "/units?limit=5", kBuilding + "/dashboard", kBuilding + "/residents",
                                    QStringLiteral("/me/access"), QStringLiteral("/users/me")})
            QVERIFY2(http().get(path, as(kAdmin)).status == 200, qPrintable(path));
        for (const QString &path : {QStringLiteral("/me/profile"), QStringLiteral("/notifications")})
            QVERIFY2(http().get(path, as(kResident)).status == 200, qPrintable(path));

        QVERIFY(m_server->setCompanyFeatures(kTorres, allModules(true)));
        // Cobranza alone off: the finanzas delinquency list still serves while the cobranza
        // delinquency dashboard is refused.
        QVERIFY(m_server->setCompanyFeatures(kTorres, {{"cobranza", false}}));
        QCOMPARE(http().get(kBuilding + "/fees/delinquency", as(kAdmin)).status, 200);
        QCOMPARE(http().get(kBuilding + "/fees/delinquency-dashboard", as(kAdmin)).status, 403);
        // The demo's Residencial Mirador has finanzas, cobranza and asambleas off.
        const Auth mirador = as(QStringLiteral("residente@mirador.pe"));
        QCOMPARE(http().get("/me/fees", mirador).status, 403);
        QCOMPARE(http().get("/me/assemblies", mirador).status, 403);
        QCOMPARE(http().get("/me/claims", mirador).status, 200);
    }
};

KAVELO_TEST_MAIN(TestServerModules)
#include "tst_server_modules.moc"
