// kavelo-server over real HTTP: the platform console's figures and companies
// (creation with its administrator, edits, status blocks, module switches),
// refused to every other role.
#include "KaveloServerProcess.h"
#include "ServerClient.h"
#include "testmain.h"

#include <QJsonArray>
#include <QFile>
#include <QJsonDocument>
#include <QSet>
#include <QTest>

#include <memory>

using kavelo::test::KaveloServerProcess;

namespace {

// The one password the seeded accounts sign in with in this file. as() uses it for every email it
// has not cached yet, and the no-push server test signs in with it too.
const QString kPassword = KaveloServerProcess::demoPassword();
// The platform administrator's account. Every console route is called with its token, and
// refusesEveryOtherRole checks that the same routes answer 403 to the other seeded roles.
const QString kSuperAdmin = QStringLiteral("superadmin@kavelo.pe");

QJsonArray array(const Reply &r)
{
    // A body that is not a top-level JSON array, such as an error object, parses to an empty
    // array, so size checks on it fail rather than crash.
    return QJsonDocument::fromJson(r.body).array();
}

// Returns the first element whose "id" matches. With no match it returns an empty object, whose
// reads come back undefined, so a following string comparison sees an empty string and fails.
QJsonObject companyIn(const QJsonArray &list, const QString &id)
{
    for (const QJsonValue &v : list) {
        if (v.toObject().value("id").toString() == id)
            return v.toObject();
    }
    return {};
}

QJsonObject newCompanyBody(const QString &subdomain)
{
    // The name is padded with spaces and the subdomain is upper-cased and padded, so reading back
    // "Edificio Las Torres" and "las-torres" shows the server trims and lower-cases them. The
    // contact and admin addresses use the subdomain as given: "las-torres" gives
    // admin@las-torres.pe, the account createMakesAdminBuildingsAndFloors signs in with.
    return {{"name", "  Edificio Las Torres  "}, {"subdomain", " " + subdomain.toUpper() + " "},
            {"email", "contacto@" + subdomain + ".pe"}, {"adminEmail", "admin@" + subdomain + ".pe"},
            {"adminPhone", "+51911222333"}, {"phone", "+51944555666"}, {"plan", "INTERMEDIATE"},
            {"type", "CONDO"}, {"buildingCount", 2}, {"floorsPerBuilding", 3}};
}

} // namespace

// QtTest runs these private slots in declaration order against the one server process started in
// initTestCase. Companies, feedback, broadcasts and traces created by earlier slots are therefore
// visible to later ones, and some checks rely on that order, such as broadcasts() being zero in
// refusesEveryOtherRole.
class TestServerConsole : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Bound to the server's port, so it can only be built after the server reports it is running.
    std::unique_ptr<ServerClient> m_http;
    // Access tokens keyed by email, filled lazily by as() so that each account signs in once per
    // run rather than once per request.
    QHash<QString, QString> m_tokens;

    ServerClient &http() { return *m_http; }

    // Signs in only on the first call for an email. A failed sign-in is only logged, and the token
    // the reply carried is cached anyway, so later calls for that email reuse it without retrying.
    // The second member of the returned value is left empty here; other calls fill it with a
    // tenant subdomain such as "las-torres".
    Auth as(const QString &email)
    {
        if (!m_tokens.contains(email)) {
            const SignIn s = http().login(email, kPassword);
            if (s.reply.status != 200)
                qWarning() << "sign-in of" << email << "answered" << s.reply.status << s.reply.body;
            m_tokens.insert(email, s.accessToken);
        }
        return {m_tokens.value(email), {}};
    }

    QJsonObject company(const QString &id)
    {
        // Fetches the whole console list on every call, so the answer reflects the server's
        // current state. An unknown id yields an empty object.
        return companyIn(array(http().get(QStringLiteral("/superadmin/companies"), as(kSuperAdmin))), id);
    }

    QString feedbackStatus(const QString &id)
    {
        // Scans only the first three pages at the server's default page size; an item beyond them,
        // or an unknown id, gives an empty string.
        for (int page = 1; page <= 3; ++page) {
            const QJsonArray data = http().get(QStringLiteral("/superadmin/feedback?page=%1").arg(page), as(kSuperAdmin))
                                        .json().value("data").toArray();
            for (const QJsonValue &v : data)
                if (v.toObject().value("id").toString() == id)
                    return v.toObject().value("status").toString();
        }
        return {};
    }

    int broadcasts()
    {
        QByteArray body;
        // Reads the stored broadcasts through the server process's test control channel instead of
        // the console API, so refused attempts can be shown to have stored nothing.
        m_server->testControl("GET", QStringLiteral("/documents/broadcasts"), {}, &body);
        // A missing or non-array "data" member counts as zero.
        return int(QJsonDocument::fromJson(body).object().value("data").toArray().size());
    }

    // The traces of one user, newest first (first page of 100).
    QJsonArray tracesOf(const QString &userId)
    {
        return http().get(QStringLiteral("/superadmin/audit-logs?userId=%1&limit=100").arg(userId), as(kSuperAdmin))
            .json().value("data").toArray();
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        // A failure inside initTestCase stops every test in the class, and the message carries the
        // server's own error text.
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        // Port comes from the running process; every as() and http() call below goes through this
        // client.
        m_http = std::make_unique<ServerClient>(m_server->port());
    }

    // Releases the shared server object after the last slot has run.
    void cleanupTestCase() { m_server.reset(); }

    void refusesEveryOtherRole_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        // Five accounts of one seeded company, one per non-superadmin role, crossed with the
        // twelve routes below, give 60 rows.
        const QStringList others{"empresa@torres-del-sol.pe", "edificio@torres-del-sol.pe",
                                 "recepcion@torres-del-sol.pe", "residente@torres-del-sol.pe",
                                 "proveedor@torres-del-sol.pe"};
        // Covers every console route kind. The ids cmp-tds and fbk-01 are seeded records whose
        // state the test function checks afterwards.
        const QList<std::pair<QString, QString>> routes{
            {"GET", "/superadmin/stats"},
            {"GET", "/superadmin/companies"},
            {"POST", "/superadmin/companies"},
            {"PUT", "/superadmin/companies/cmp-tds"},
            {"PATCH", "/superadmin/companies/cmp-tds/status"},
            {"PATCH", "/superadmin/companies/cmp-tds/features"},
            {"GET", "/superadmin/feedback"},
            {"PATCH", "/superadmin/feedback/fbk-01/status"},
            {"GET", "/superadmin/billing/stats"},
            {"GET", "/superadmin/subscriptions"},
            {"GET", "/superadmin/audit-logs"},
            {"POST", "/superadmin/broadcast"},
        };
        for (const QString &email : others) {
            for (const auto &[method, path] : routes)
                QTest::addRow("%s %s %s", qPrintable(email.section('@', 0, 0)), qPrintable(method), qPrintable(path))
                    << email << method << path;
        }
    }

    void refusesEveryOtherRole()
    {
        QFETCH(QString, email);
        QFETCH(QString, method);
        QFETCH(QString, path);
        // One body serves every PUT and PATCH row. It holds a status, a name and plan, and a
        // module switch, so whichever of those routes let it through would change a value the
        // checks below read.
        const QJsonObject body{{"status", "SUSPENDED"}, {"name", "X"}, {"plan", "FULL"}, {"visitas", false}};
        Reply r;
        if (method == "GET")
            r = http().get(path, as(email));
        else if (method == "POST")
            r = http().post(path, path.endsWith("broadcast") ? QJsonObject{{"title", "T"}, {"body", "B"}}
                                                               : newCompanyBody("intruso"),
                            as(email));
        else if (method == "PUT")
            r = http().put(path, body, as(email));
        else
            r = http().patch(path, body, as(email));
        // Every role and route pair must get 403, not 401 (the token is valid) and not 400.
        QCOMPARE(r.status, 403);
        // Nothing changed.
        const QJsonObject tds = company("cmp-tds");
        // These are the seeded values of cmp-tds, which every row must leave as they were.
        QCOMPARE(tds.value("status").toString(), QStringLiteral("ACTIVE"));
        QCOMPARE(tds.value("name").toString(), QStringLiteral("Torres del Sol"));
        QCOMPARE(tds.value("features").toObject().value("visitas").toBool(), true);
        // fbk-01 starts CLOSED in the seed, so an unchanged status shows the feedback PATCH row
        // did nothing.
        QCOMPARE(feedbackStatus("fbk-01"), QStringLiteral("CLOSED"));
        // Zero holds only because this slot runs before broadcastCountsStoredDevices, which stores
        // two broadcasts.
        QCOMPARE(broadcasts(), 0);
    }

    void refusesWithoutSession()
    {
        // No credentials at all.
        QCOMPARE(http().get(QStringLiteral("/superadmin/stats")).status, 401);
        // A token the server cannot parse is refused the same way as a missing one.
        QCOMPARE(http().get(QStringLiteral("/superadmin/companies"), {QStringLiteral("nonsense"), {}}).status, 401);
    }

    void statsCountStoredRecords()
    {
        const Reply r = http().get(QStringLiteral("/superadmin/stats"), as(kSuperAdmin));
        QCOMPARE(r.status, 200);
        const QJsonObject before = r.json();
        const QJsonArray list = array(http().get(QStringLiteral("/superadmin/companies"), as(kSuperAdmin)));
        // The companies figure must match the list length, so it counts stored rows rather than a
        // fixed number.
        QCOMPARE(before.value("companies").toInt(), list.size());
        int active = 0;
        int buildings = 0;
        for (const QJsonValue &v : list) {
            // The comparison yields a bool, adding 0 or 1 per company.
            active += v.toObject().value("status").toString() == "ACTIVE";
            // Sums each company's stored building count, which the stats figure must equal.
            buildings += v.toObject().value("_count").toObject().value("buildings").toInt();
        }
        QCOMPARE(before.value("activeCompanies").toInt(), active);
        QCOMPARE(before.value("buildings").toInt(), buildings);
        // A lower bound only, since earlier slots may have added users.
        QVERIFY(before.value("users").toInt() >= 15);

        // Creating one company must move every figure at once.
        const Reply created = http().post(QStringLiteral("/superadmin/companies"), newCompanyBody("cifras"),
                                          as(kSuperAdmin));
        QCOMPARE(created.status, 201);
        const QJsonObject after = http().get(QStringLiteral("/superadmin/stats"), as(kSuperAdmin)).json();
        QCOMPARE(after.value("companies").toInt(), before.value("companies").toInt() + 1);
        QCOMPARE(after.value("activeCompanies").toInt(), before.value("activeCompanies").toInt() + 1);
        QCOMPARE(after.value("buildings").toInt(), before.value("buildings").toInt() + 2);
        // One more company, one more active company (new companies start ACTIVE), two more
        // buildings from buildingCount 2, and one more user: the administrator made with it.
        QCOMPARE(after.value("users").toInt(), before.value("users").toInt() + 1);
    }

    void listShowsDemoCompanies()
    {
        const QJsonArray list = array(http().get(QStringLiteral("/superadmin/companies"), as(kSuperAdmin)));
        const QJsonObject man = companyIn(list, "cmp-man");
        QCOMPARE(man.value("subdomain").toString(), QStringLiteral("en-mantenimiento"));
        QCOMPARE(man.value("status").toString(), QStringLiteral("MAINTENANCE"));
        // A company under MAINTENANCE carries a seeded note, read here by its opening words.
        QVERIFY(man.value("blockNote").toString().startsWith("Estamos actualizando"));
        const QJsonObject tds = companyIn(list, "cmp-tds");
        QCOMPARE(tds.value("plan").toString(), QStringLiteral("FULL"));
        QCOMPARE(tds.value("_count").toObject().value("buildings").toInt(), 3);
        // A lower bound, since users may be added to cmp-tds elsewhere.
        QVERIFY(tds.value("_count").toObject().value("users").toInt() >= 10);
        // toBool(true) makes a missing key read as true, so this passes only if "finanzas" is
        // present and false.
        QCOMPARE(companyIn(list, "cmp-mir").value("features").toObject().value("finanzas").toBool(true), false);
    }

    void createMakesAdminBuildingsAndFloors()
    {
        const Reply created = http().post(QStringLiteral("/superadmin/companies"), newCompanyBody("las-torres"),
                                          as(kSuperAdmin));
        QCOMPARE(created.status, 201);
        const QJsonObject c = created.json();
        QCOMPARE(c.value("name").toString(), QStringLiteral("Edificio Las Torres"));
        QCOMPARE(c.value("subdomain").toString(), QStringLiteral("las-torres"));
        QCOMPARE(c.value("plan").toString(), QStringLiteral("INTERMEDIATE"));
        QCOMPARE(c.value("type").toString(), QStringLiteral("CONDO"));
        QCOMPARE(c.value("status").toString(), QStringLiteral("ACTIVE"));
        QCOMPARE(c.value("_count").toObject().value("buildings").toInt(), 2);
        QCOMPARE(c.value("_count").toObject().value("users").toInt(), 1);
        const QString temporary = c.value("temporaryPassword").toString();
        // The request had no adminPassword, so the server generated one; the test fixes its length
        // at 12.
        QCOMPARE(temporary.size(), 12);

        // The answer is the only place the password appears.
        QVERIFY(!http().get(QStringLiteral("/superadmin/companies"), as(kSuperAdmin)).body.contains(temporary.toUtf8()));

        // The administrator signs in with it, into his company, and must
        // change it first.
        const SignIn admin = http().login(QStringLiteral("admin@las-torres.pe"), temporary);
        QCOMPARE(admin.reply.status, 200);
        // The sign-in answer places the new account in the created company with the administrator
        // role.
        QCOMPARE(admin.user.value("role").toString(), QStringLiteral("COMPANY_ADMIN"));
        QCOMPARE(admin.user.value("companyId").toString(), c.value("id").toString());
        // The temporary password forces a change, which the next request performs before the
        // account is used.
        QCOMPARE(admin.user.value("mustChangePassword").toBool(), true);
        QCOMPARE(http().post(QStringLiteral("/users/me/change-password"),
                             {{"currentPassword", temporary}, {"newPassword", "nueva-clave-1"}},
                             {admin.accessToken, {}})
                     .status,
                 200);
        // The token travels with the company's subdomain here.
        const Reply buildings = http().get(QStringLiteral("/buildings"), {admin.accessToken, "las-torres"});
        QCOMPARE(buildings.status, 200);
        const QJsonArray list = buildings.json().value("data").toArray();
        QCOMPARE(list.size(), 2);
        // Takes the first building; its floor count must equal floorsPerBuilding, 3.
        const QString buildingId = list.at(0).toObject().value("id").toString();
        const Reply floors = http().get(QStringLiteral("/buildings/%1/floors").arg(buildingId),
                                        {admin.accessToken, "las-torres"});
        QCOMPARE(floors.status, 200);
        QCOMPARE(array(floors).size(), 3);

        // The plan's modules.
        const QJsonObject tenant = http().get(QStringLiteral("/tenant/las-torres")).json();
        QCOMPARE(tenant.value("features").toObject().value("noticias").toBool(), true);
        // As elsewhere, toBool(true) requires the key to be present and false: INTERMEDIATE gives
        // noticias but not asambleas.
        QCOMPARE(tenant.value("features").toObject().value("asambleas").toBool(true), false);
    }

    void createWithChosenPasswordAnswersNone()
    {
        QJsonObject body = newCompanyBody("propia");
        // The chosen password is padded; the later sign-in uses it trimmed.
        body.insert("adminPassword", "  clave-segura-9  ");
        // With no adminEmail, the contact address becomes the administrator's account.
        body.remove("adminEmail");
        // A non-integer count is refused before anything is stored, which lets the same subdomain
        // be reused next.
        body.insert("buildingCount", "x");
        const Reply refused = http().post(QStringLiteral("/superadmin/companies"), body, as(kSuperAdmin));
        QCOMPARE(refused.status, 400);
        // With both counts removed, the server falls back to one building named after the trimmed
        // company name, holding ten floors, as checked below.
        body.remove("buildingCount");
        body.remove("floorsPerBuilding");
        const Reply created = http().post(QStringLiteral("/superadmin/companies"), body, as(kSuperAdmin));
        QCOMPARE(created.status, 201);
        // A chosen password is never echoed back.
        QVERIFY(!created.json().contains("temporaryPassword"));
        QCOMPARE(created.json().value("_count").toObject().value("buildings").toInt(), 1);
        // Without an admin address the contact address is the account.
        const SignIn admin = http().login(QStringLiteral("contacto@propia.pe"), QStringLiteral("clave-segura-9"));
        QCOMPARE(admin.reply.status, 200);
        // Requires the flag to be present and false, since a missing key would read true.
        QCOMPARE(admin.user.value("mustChangePassword").toBool(true), false);
        // No subdomain is sent with the token this time.
        const QJsonArray list = http().get(QStringLiteral("/buildings"), {admin.accessToken, {}}).json().value("data").toArray();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.at(0).toObject().value("name").toString(), QStringLiteral("Edificio Las Torres"));
        QCOMPARE(array(http().get(QStringLiteral("/buildings/%1/floors").arg(list.at(0).toObject().value("id").toString()),
                                  {admin.accessToken, {}}))
                     .size(),
                 10);
    }

    void createRefusesBadInput_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString required = QStringLiteral("Nombre, subdominio y correo son obligatorios");
        const QString phones = QStringLiteral("El celular de contacto y el del administrador deben ser celulares peruanos");
        // A name of spaces only is treated as missing after trimming.
        QTest::newRow("blank name") << "name" << QJsonValue("  ") << 400 << required;
        QTest::newRow("no subdomain") << "subdomain" << QJsonValue() << 400 << required;
        QTest::newRow("blank email") << "email" << QJsonValue(" ") << 400 << required;
        // The subdomain rule, per the message, allows only lower case, digits and hyphens, so a
        // dot is refused.
        QTest::newRow("subdomain with dot") << "subdomain" << QJsonValue("a.b") << 400
                                            << "Subdominio inválido: usa minúsculas, números y guiones";
        // "mirador" is a seeded subdomain, so the clash is a 409 conflict rather than a 400.
        QTest::newRow("taken subdomain") << "subdomain" << QJsonValue("mirador") << 409 << "El subdominio ya está en uso";
        // An existing account's address is a conflict too.
        QTest::newRow("taken admin") << "adminEmail" << QJsonValue("empresa@torres-del-sol.pe") << 409
                                     << "Ya existe una cuenta con el correo del administrador";
        QTest::newRow("short phone") << "phone" << QJsonValue("+5191122") << 400 << phones;
        QTest::newRow("admin phone missing") << "adminPhone" << QJsonValue() << 400 << phones;
        QTest::newRow("unknown plan") << "plan" << QJsonValue("GOLD") << 400 << "Plan inválido";
        QTest::newRow("unknown type") << "type" << QJsonValue("HOUSE") << 400 << "Tipo de propiedad inválido";
        // The building count must lie in 1 to 20 and floors in 1 to 100, per their messages.
        QTest::newRow("too many buildings") << "buildingCount" << QJsonValue(500) << 400
                                            << "El número de edificios debe ser un entero entre 1 y 20";
        QTest::newRow("zero floors") << "floorsPerBuilding" << QJsonValue(0) << 400
                                     << "Los pisos por edificio deben ser un entero entre 1 y 100";
        // Only a chosen password is checked for length; generated ones are not sent.
        QTest::newRow("short password") << "adminPassword" << QJsonValue("abc") << 400
                                        << "La contraseña del administrador debe tener al menos 8 caracteres";
    }

    void createRefusesBadInput()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Counts companies and users first, so a refusal that still stored a company or its
        // administrator shows up below.
        const int before = array(http().get(QStringLiteral("/superadmin/companies"), as(kSuperAdmin))).size();
        const int users = http().get(QStringLiteral("/superadmin/stats"), as(kSuperAdmin)).json().value("users").toInt();
        // Every row reuses "rechazada". It stays free because each row is refused.
        QJsonObject body = newCompanyBody("rechazada");
        // A null value, like QJsonValue() in the "no subdomain" and "admin phone missing" rows,
        // removes the key rather than sending null.
        if (value.isNull())
            body.remove(key);
        else
            body.insert(key, value);
        const Reply r = http().post(QStringLiteral("/superadmin/companies"), body, as(kSuperAdmin));
        QCOMPARE(r.status, status);
        QCOMPARE(r.message(), message);
        // Neither count may move after any refusal.
        QCOMPARE(array(http().get(QStringLiteral("/superadmin/companies"), as(kSuperAdmin))).size(), before);
        QCOMPARE(http().get(QStringLiteral("/superadmin/stats"), as(kSuperAdmin)).json().value("users").toInt(), users);
    }

    void editChangesDataAndPlanModules()
    {
        // If creation failed, the id is empty and every following call targets a bad path, failing
        // the checks.
        const QString id = http().post(QStringLiteral("/superadmin/companies"), newCompanyBody("editable"),
                                       as(kSuperAdmin)).json().value("id").toString();
        // An extra switch the company carries survives a plan change.
        QCOMPARE(http().patch(QStringLiteral("/superadmin/companies/%1/features").arg(id),
                              {{"asambleas", true}}, as(kSuperAdmin)).status,
                 200);
        // A name blank after trimming is refused even with a valid plan.
        const Reply blank = http().put(QStringLiteral("/superadmin/companies/%1").arg(id),
                                       {{"name", "  "}, {"plan", "FULL"}}, as(kSuperAdmin));
        QCOMPARE(blank.status, 400);
        QCOMPARE(blank.message(), QStringLiteral("El nombre no puede estar vacío"));

        // Keeps the plan INTERMEDIATE while changing data.
        const Reply same = http().put(QStringLiteral("/superadmin/companies/%1").arg(id),
                                      {{"name", " Torres Nuevas "}, {"plan", "INTERMEDIATE"}, {"phone", "01 4445555"},
                                       {"customDomain", "Condominio.PE"}},
                                      as(kSuperAdmin));
        QCOMPARE(same.status, 200);
        QCOMPARE(same.json().value("name").toString(), QStringLiteral("Torres Nuevas"));
        QCOMPARE(same.json().value("phone").toString(), QStringLiteral("01 4445555"));
        // The custom domain is lower-cased: "Condominio.PE" is stored as "condominio.pe".
        QCOMPARE(same.json().value("customDomain").toString(), QStringLiteral("condominio.pe"));
        // Same plan: the switches stay.
        QCOMPARE(same.json().value("features").toObject().value("asambleas").toBool(), true);

        // Moving to BASIC resets the switches to that plan's modules.
        const Reply basic = http().put(QStringLiteral("/superadmin/companies/%1").arg(id),
                                       {{"name", "Torres Nuevas"}, {"plan", "BASIC"}}, as(kSuperAdmin));
        QCOMPARE(basic.status, 200);
        QCOMPARE(basic.json().value("plan").toString(), QStringLiteral("BASIC"));
        const QJsonObject features = basic.json().value("features").toObject();
        // toBool(true) requires each key present and false: BASIC drops both asambleas and
        // noticias but keeps visitas.
        QCOMPARE(features.value("asambleas").toBool(true), false);
        QCOMPARE(features.value("noticias").toBool(true), false);
        QCOMPARE(features.value("visitas").toBool(), true);
        // Blank optional fields change nothing.
        QCOMPARE(basic.json().value("phone").toString(), QStringLiteral("01 4445555"));

        // A nonexistent company id gives 404 even with a valid body.
        QCOMPARE(http().put(QStringLiteral("/superadmin/companies/cmp-nadie"), {{"name", "X"}, {"plan", "FULL"}},
                            as(kSuperAdmin)).status,
                 404);
        // A domain containing spaces is refused with its own message while name and plan are
        // valid.
        QCOMPARE(http().put(QStringLiteral("/superadmin/companies/%1").arg(id),
                            {{"name", "X"}, {"plan", "FULL"}, {"customDomain", "no es dominio"}}, as(kSuperAdmin))
                     .message(),
                 QStringLiteral("Dominio personalizado inválido"));
    }

    void statusBlocksTheCompanysNextRequest_data()
    {
        // The three non-active statuses, each run as a separate row on its own company.
        QTest::addColumn<QString>("status");
        QTest::newRow("suspended") << "SUSPENDED";
        QTest::newRow("blocked payment") << "BLOCKED_PAYMENT";
        QTest::newRow("maintenance") << "MAINTENANCE";
    }

    void statusBlocksTheCompanysNextRequest()
    {
        QFETCH(QString, status);
        // Subdomains allow only lower case, digits and hyphens, so "BLOCKED_PAYMENT" becomes
        // "bloqueo-blocked-payment".
        const QString sub = "bloqueo-" + status.toLower().replace('_', '-');
        QJsonObject body = newCompanyBody(sub);
        // A chosen password means no forced change, so the administrator can call /buildings at
        // once.
        body.insert("adminPassword", "clave-segura-9");
        const QString id = http().post(QStringLiteral("/superadmin/companies"), body, as(kSuperAdmin))
                               .json().value("id").toString();
        const SignIn admin = http().login("admin@" + sub + ".pe", QStringLiteral("clave-segura-9"));
        QCOMPARE(admin.reply.status, 200);
        // Baseline: access works before the block.
        QCOMPARE(http().get(QStringLiteral("/buildings"), {admin.accessToken, sub}).status, 200);

        // The note is padded, and the answer returns it trimmed.
        const Reply changed = http().patch(QStringLiteral("/superadmin/companies/%1/status").arg(id),
                                           {{"status", status}, {"blockNote", "  Vuelve pronto  "}}, as(kSuperAdmin));
        QCOMPARE(changed.status, 200);
        QCOMPARE(changed.json().value("status").toString(), status);
        QCOMPARE(changed.json().value("blockNote").toString(), QStringLiteral("Vuelve pronto"));

        // The signed-in administrator's next request, and a new sign-in.
        const Reply next = http().get(QStringLiteral("/buildings"), {admin.accessToken, sub});
        // The token issued before the block is refused on its very next request, not only at the
        // next sign-in, and the message is the status code itself.
        QCOMPARE(next.status, 403);
        QCOMPARE(next.message(), status);
        const SignIn again = http().login("admin@" + sub + ".pe", QStringLiteral("clave-segura-9"));
        // New sign-ins are refused with the same status code.
        QCOMPARE(again.reply.status, 403);
        QCOMPARE(again.reply.message(), status);
        // The public tenant answer still reports the status and the trimmed note while the company
        // is blocked.
        const QJsonObject tenant = http().get("/tenant/" + sub).json();
        QCOMPARE(tenant.value("status").toString(), status);
        QCOMPARE(tenant.value("blockNote").toString(), QStringLiteral("Vuelve pronto"));

        // Back to active, without a note: the note goes and access returns.
        const Reply active = http().patch(QStringLiteral("/superadmin/companies/%1/status").arg(id),
                                          {{"status", "ACTIVE"}}, as(kSuperAdmin));
        // A status change without blockNote clears the stored note, checked as null.
        QCOMPARE(active.status, 200);
        QVERIFY(active.json().value("blockNote").isNull());
        // The same old token works again once the company is active.
        QCOMPARE(http().get(QStringLiteral("/buildings"), {admin.accessToken, sub}).status, 200);
    }

    void statusRefusesUnknownCodes()
    {
        // CLOSED is not a company status, so it gets 400 with "Estado inválido".
        const Reply r = http().patch(QStringLiteral("/superadmin/companies/cmp-tds/status"), {{"status", "CLOSED"}},
                                     as(kSuperAdmin));
        QCOMPARE(r.status, 400);
        QCOMPARE(r.message(), QStringLiteral("Estado inválido"));
        QCOMPARE(http().patch(QStringLiteral("/superadmin/companies/cmp-nadie/status"), {{"status", "ACTIVE"}},
                              as(kSuperAdmin)).status,
                 404);
        // Neither refused change altered cmp-tds.
        QCOMPARE(company("cmp-tds").value("status").toString(), QStringLiteral("ACTIVE"));
    }

    void featuresChangeTheTenantAnswerAndKeepExtras()
    {
        // A company carrying a switch outside the known modules.
        QVERIFY(m_server->setCompanyFeatures(QStringLiteral("mirador"), {{"beta", true}}));
        // The tenant answer carries the extra "beta" switch alongside the known modules.
        const QJsonObject before = http().get(QStringLiteral("/tenant/mirador")).json().value("features").toObject();
        QCOMPARE(before.value("beta").toBool(), true);

        QJsonObject allOff;
        // Builds a request turning off every key the tenant answer listed except beta, so only
        // known modules are sent.
        for (auto it = before.begin(); it != before.end(); ++it) {
            if (it.key() != "beta")
                allOff.insert(it.key(), false);
        }
        // Then turns one module back on, to show a true value is applied too.
        allOff.insert("reclamos", true);
        const Reply r = http().patch(QStringLiteral("/superadmin/companies/cmp-mir/features"), allOff, as(kSuperAdmin));
        QCOMPARE(r.status, 200);
        const QJsonObject after = http().get(QStringLiteral("/tenant/mirador")).json().value("features").toObject();
        QCOMPARE(after.value("reclamos").toBool(), true);
        QCOMPARE(after.value("visitas").toBool(true), false);
        // beta was not in the request, and it survives the update.
        QCOMPARE(after.value("beta").toBool(), true);
        // The PATCH answer and the public tenant answer agree on the full switch set.
        QCOMPARE(r.json().value("features").toObject(), after);

        // An unknown key is refused, and its name appears in the message.
        const Reply unknown = http().patch(QStringLiteral("/superadmin/companies/cmp-mir/features"), {{"gimnasio", true}},
                                           as(kSuperAdmin));
        QCOMPARE(unknown.status, 400);
        QCOMPARE(unknown.message(), QStringLiteral("Funcionalidad desconocida: gimnasio"));
        // A number where a boolean is expected is refused.
        const Reply notBool = http().patch(QStringLiteral("/superadmin/companies/cmp-mir/features"), {{"visitas", 1}},
                                           as(kSuperAdmin));
        QCOMPARE(notBool.status, 400);
        // Neither refused request changed any switch.
        QCOMPARE(http().get(QStringLiteral("/tenant/mirador")).json().value("features").toObject(), after);
    }

    // ---- feedback ----

    void feedbackFiltersAndPages_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        // Each row gives the query string and the type and status every returned item must then
        // carry; an empty value skips that check.
        QTest::newRow("all") << "" << "" << "";
        QTest::newRow("bugs") << "type=BUG" << "BUG" << "";
        QTest::newRow("open") << "status=OPEN" << "" << "OPEN";
        QTest::newRow("open improvements") << "type=IMPROVEMENT&status=OPEN" << "IMPROVEMENT" << "OPEN";
    }

    void feedbackFiltersAndPages()
    {
        QFETCH(QString, query);
        QFETCH(QString, type);
        QFETCH(QString, status);
        // The first page is read only for its totals.
        const Reply first = http().get("/superadmin/feedback?limit=20&" + query, as(kSuperAdmin));
        QCOMPARE(first.status, 200);
        const int total = first.json().value("total").toInt();
        const int pages = first.json().value("totalPages").toInt();
        // Pages are the total over 20, rounded up, and at least 1: total 45 gives (45+19)/20 = 3,
        // total 0 gives 1.
        QCOMPARE(pages, std::max(1, (total + 19) / 20));
        QSet<QString> seen;
        for (int page = 1; page <= pages; ++page) {
            // The filter follows a trailing '&'; the "all" row leaves that '&' with nothing after
            // it.
            const QJsonArray data = http().get(QStringLiteral("/superadmin/feedback?limit=20&page=%1&").arg(page) + query,
                                               as(kSuperAdmin)).json().value("data").toArray();
            QVERIFY(data.size() <= 20);
            for (const QJsonValue &v : data) {
                const QJsonObject item = v.toObject();
                if (!type.isEmpty())
                    QCOMPARE(item.value("type").toString(), type);
                if (!status.isEmpty())
                    QCOMPARE(item.value("status").toString(), status);
                seen.insert(item.value("id").toString());
            }
        }
        // A set of ids equal in size to the total shows the pages neither repeat nor miss items.
        QCOMPARE(seen.size(), total);
        if (query.isEmpty())
            QVERIFY(total > 40);
        else
            QVERIFY(total > 0);
    }

    void feedbackItemsNameTheirReporter()
    {
        // Reads one page of 100 items; items past the first hundred are not checked.
        const QJsonArray all = http().get(QStringLiteral("/superadmin/feedback?limit=100"), as(kSuperAdmin))
                                   .json().value("data").toArray();
        int anonymous = 0;
        for (const QJsonValue &v : all) {
            const QJsonObject item = v.toObject();
            // An item with no "user" member counts as anonymous.
            if (!item.contains("user")) {
                ++anonymous;
                continue;
            }
            // Every named reporter carries an email.
            QVERIFY(!item.value("user").toObject().value("email").toString().isEmpty());
        }
        // The seed has both anonymous and named reports.
        QVERIFY(anonymous > 0);
        QVERIFY(anonymous < all.size());
        // The one-item count the dashboard reads.
        const Reply open = http().get(QStringLiteral("/superadmin/feedback?status=OPEN&limit=1"), as(kSuperAdmin));
        // Limit 1 returns a single item while total still counts every open item.
        QCOMPARE(open.json().value("data").toArray().size(), 1);
        QVERIFY(open.json().value("total").toInt() > 1);
        // An unknown status filter gets 400 rather than an empty page.
        QCOMPARE(http().get(QStringLiteral("/superadmin/feedback?status=DONE"), as(kSuperAdmin)).status, 400);
    }

    void feedbackStatusChanges()
    {
        const Reply r = http().patch(QStringLiteral("/superadmin/feedback/fbk-02/status"), {{"status", "RESOLVED"}},
                                     as(kSuperAdmin));
        QCOMPARE(r.status, 200);
        // Read back through feedbackStatus, which scans the first three pages.
        QCOMPARE(feedbackStatus("fbk-02"), QStringLiteral("RESOLVED"));
        const Reply bad = http().patch(QStringLiteral("/superadmin/feedback/fbk-02/status"), {{"status", "DONE"}},
                                       as(kSuperAdmin));
        // An unknown status is refused.
        QCOMPARE(bad.status, 400);
        QCOMPARE(bad.message(), QStringLiteral("Estado inválido"));
        // An unknown item gets 404.
        QCOMPARE(http().patch(QStringLiteral("/superadmin/feedback/fbk-nada/status"), {{"status", "OPEN"}},
                              as(kSuperAdmin)).status,
                 404);
        // The refused and missing-item requests left the status as RESOLVED.
        QCOMPARE(feedbackStatus("fbk-02"), QStringLiteral("RESOLVED"));
    }

    // An administrator's report reaches the console's inbox as feedback of
    // his company, newest first, with him as its reporter.
    void feedbackSentByAnAdministratorReachesTheInbox()
    {
        // A company administrator of cmp-tds, per the company id checked below.
        const QString admin = QStringLiteral("edificio@torres-del-sol.pe");
        // Title and description are padded, and the console stores them trimmed.
        const Reply sent = http().post(QStringLiteral("/feedback"),
                                       {{"type", "IMPROVEMENT"}, {"title", "  Exportar cuotas  "},
                                        {"description", " Un botón para bajar las cuotas del mes. "}},
                                       as(admin));
        QCOMPARE(sent.status, 201);
        const QString id = sent.json().value("id").toString();
        QVERIFY(!id.isEmpty());
        // New reports start OPEN.
        QCOMPARE(sent.json().value("status").toString(), QStringLiteral("OPEN"));

        // Limit 1 returns the newest item, which must be this report.
        const QJsonObject newest = http().get(QStringLiteral("/superadmin/feedback?limit=1"), as(kSuperAdmin))
                                       .json().value("data").toArray().at(0).toObject();
        QCOMPARE(newest.value("id").toString(), id);
        QCOMPARE(newest.value("type").toString(), QStringLiteral("IMPROVEMENT"));
        QCOMPARE(newest.value("title").toString(), QStringLiteral("Exportar cuotas"));
        QCOMPARE(newest.value("description").toString(), QStringLiteral("Un botón para bajar las cuotas del mes."));
        QCOMPARE(newest.value("user").toObject().value("email").toString(), admin);
        // The company is taken from the sender's account; the request named none.
        QCOMPARE(newest.value("company").toObject().value("id").toString(), QStringLiteral("cmp-tds"));
        const Reply open = http().get(QStringLiteral("/superadmin/feedback?status=OPEN&type=IMPROVEMENT&limit=1"),
                                      as(kSuperAdmin));
        // Also first in the open-improvements filter, since that list is ordered newest first too.
        QCOMPARE(open.json().value("data").toArray().at(0).toObject().value("id").toString(), id);
    }

    void feedbackRefusesBadReportsAndOtherRoles_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        // One valid report; each variant breaks a single field.
        const QJsonObject good{{"type", "BUG"}, {"title", "No carga"}, {"description", "La lista queda en blanco."}};
        QJsonObject otherType = good, blankTitle = good, noDescription = good;
        otherType.insert("type", "PRAISE");
        blankTitle.insert("title", "   ");
        noDescription.remove("description");
        const QString admin = QStringLiteral("empresa@torres-del-sol.pe");
        QTest::newRow("another type") << admin << otherType << 400;
        QTest::newRow("blank title") << admin << blankTitle << 400;
        QTest::newRow("no description") << admin << noDescription << 400;
        // A valid report is still refused for these roles.
        QTest::newRow("resident") << "residente@torres-del-sol.pe" << good << 403;
        QTest::newRow("front desk") << "recepcion@torres-del-sol.pe" << good << 403;
        // The superadmin has no company, so it cannot file one.
        QTest::newRow("platform administrator without a company") << kSuperAdmin << good << 403;
    }

    void feedbackRefusesBadReportsAndOtherRoles()
    {
        QFETCH(QString, email);
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        // Reads the total through a one-item page.
        const int before = http().get(QStringLiteral("/superadmin/feedback?limit=1"), as(kSuperAdmin))
                               .json().value("total").toInt();
        QCOMPARE(http().post(QStringLiteral("/feedback"), body, as(email)).status, status);
        // No row, refused for content or for role, may store a report.
        QCOMPARE(http().get(QStringLiteral("/superadmin/feedback?limit=1"), as(kSuperAdmin)).json().value("total").toInt(),
                 before);
    }

    // ---- billing ----

    void billingFromStoredSubscriptions()
    {
        const Reply subs = http().get(QStringLiteral("/superadmin/subscriptions"), as(kSuperAdmin));
        QCOMPARE(subs.status, 200);
        const QJsonArray list = array(subs);
        // The seed holds at least four subscriptions.
        QVERIFY(list.size() >= 4);
        int active = 0;
        int overdue = 0;
        int full = 0;
        for (const QJsonValue &v : list) {
            const QJsonObject s = v.toObject();
            // Each subscription names its company's subdomain.
            QVERIFY(!s.value("company").toObject().value("subdomain").toString().isEmpty());
            // Payments are not embedded in the list.
            QVERIFY(!s.contains("payments"));
            active += s.value("status").toString() == "ACTIVE";
            overdue += s.value("status").toString() == "PAST_DUE";
            // FULL plans are counted unless cancelled, matching the byPlan figure.
            full += s.value("plan").toString() == "FULL" && s.value("status").toString() != "CANCELLED";
        }
        const Reply stats = http().get(QStringLiteral("/superadmin/billing/stats"), as(kSuperAdmin));
        QCOMPARE(stats.status, 200);
        const QJsonObject s = stats.json();
        QCOMPARE(s.value("activeSubscriptions").toInt(), active);
        QCOMPARE(s.value("overdueSubscriptions").toInt(), overdue);
        QCOMPARE(s.value("totalSubscriptions").toInt(), list.size());
        QCOMPARE(s.value("byPlan").toObject().value("FULL").toInt(), full);
        // Dollar payments only: Torres del Sol paid 199 three times (one
        // today), Mirador 270 once; the soles payment is not summed.
        QCOMPARE(s.value("totalRevenue").toDouble(), 3 * 199.0 + 270.0);
        // The current month includes the payment made today, but not every payment.
        QVERIFY(s.value("monthlyRevenue").toDouble() >= 199.0);
        QVERIFY(s.value("monthlyRevenue").toDouble() < s.value("totalRevenue").toDouble());
    }

    // ---- broadcast ----

    void broadcastCountsStoredDevices()
    {
        // Read from the server's store, since earlier slots may have added broadcasts.
        const int before = broadcasts();
        // A title blank after trimming is refused, and nothing is stored.
        const Reply blank = http().post(QStringLiteral("/superadmin/broadcast"), {{"title", "  "}, {"body", "x"}},
                                        as(kSuperAdmin));
        QCOMPARE(blank.status, 400);
        QCOMPARE(blank.message(), QStringLiteral("Título y mensaje son obligatorios"));

        const Reply first = http().post(QStringLiteral("/superadmin/broadcast"),
                                        {{"title", " Mantenimiento "}, {"body", "Hoy a las 23:00."}}, as(kSuperAdmin));
        QCOMPARE(first.status, 200);
        // toBool(true) requires "disabled" present and false.
        QCOMPARE(first.json().value("disabled").toBool(true), false);
        const int sent = first.json().value("sent").toInt();
        // The test expects exactly one failed delivery among the stored devices.
        QCOMPARE(first.json().value("failed").toInt(), 1);
        QVERIFY(sent >= 4);

        // One more registered device is one more sent.
        const SignIn resident = http().login(QStringLiteral("carlos.ramirez@correo.pe"), kPassword);
        // Registering a new device for a resident adds one delivery target.
        QCOMPARE(http().post(QStringLiteral("/me/device-token"), {{"token", "nuevo-dispositivo"}, {"platform", "IOS"}},
                             {resident.accessToken, {}}).status,
                 200);
        const Reply second = http().post(QStringLiteral("/superadmin/broadcast"), {{"title", "T"}, {"body", "B"}},
                                         as(kSuperAdmin));
        // The second broadcast reaches one more device.
        QCOMPARE(second.json().value("sent").toInt(), sent + 1);
        // Two stored: the blank one was refused.
        QCOMPARE(broadcasts(), before + 2);
    }

    void broadcastWithoutPushIsDisabled()
    {
        // A separate server process with push turned off, on its own port and with its own client;
        // the shared server is untouched, and the process object is destroyed when this slot
        // returns.
        KaveloServerProcess noPush({QStringLiteral("--no-push")});
        QVERIFY2(noPush.isRunning(), qPrintable(noPush.errorString()));
        ServerClient client(noPush.port());
        const SignIn admin = client.login(kSuperAdmin, kPassword);
        const Reply r = client.post(QStringLiteral("/superadmin/broadcast"), {{"title", "T"}, {"body", "B"}},
                                    {admin.accessToken, {}});
        QCOMPARE(r.status, 200);
        QCOMPARE(r.json().value("disabled").toBool(), true);
        // toInt(-1) makes a missing "sent" fail rather than read as zero.
        QCOMPARE(r.json().value("sent").toInt(-1), 0);
    }

    // ---- traces ----

    void tracesRecordEveryRequest()
    {
        // Signs in directly rather than through as(), so a fresh login trace precedes the two
        // requests below.
        const SignIn resident = http().login(QStringLiteral("residente@torres-del-sol.pe"), kPassword);
        const QString userId = resident.user.value("id").toString();
        QCOMPARE(http().get(QStringLiteral("/me/news"), {resident.accessToken, "torres-del-sol"}).status, 200);
        // A building the resident may not see is refused.
        QCOMPARE(http().get(QStringLiteral("/buildings/bld-tds-9/dashboard"), {resident.accessToken, {}}).status, 403);

        const QJsonArray traces = tracesOf(userId);
        // Newest first: the refused request, then /me/news, then the sign-in.
        QVERIFY(traces.size() >= 3);
        const QJsonObject refused = traces.at(0).toObject();
        QCOMPARE(refused.value("method").toString(), QStringLiteral("GET"));
        QCOMPARE(refused.value("path").toString(), QStringLiteral("/buildings/bld-tds-9/dashboard"));
        QCOMPARE(refused.value("statusCode").toInt(), 403);
        // The trace records the user's company even though no subdomain was sent.
        QCOMPARE(refused.value("companyId").toString(), QStringLiteral("cmp-tds"));
        QVERIFY(refused.value("duration").isDouble());
        // The refused GET has no stored request body.
        QVERIFY(refused.value("requestBody").isNull());
        const QJsonObject news = traces.at(1).toObject();
        QCOMPARE(news.value("path").toString(), QStringLiteral("/me/news"));
        QCOMPARE(news.value("statusCode").toInt(), 200);
        // Reads keep no bodies.
        QVERIFY(news.value("responseBody").isNull());
        const QJsonObject login = traces.at(2).toObject();
        QCOMPARE(login.value("path").toString(), QStringLiteral("/auth/login"));
        // The sign-in trace carries a description.
        QCOMPARE(login.value("description").toString(), QStringLiteral("Inicio de sesión"));

        // Filters: method and company, newest first, paged with a total.
        const QJsonObject posts = http().get(QStringLiteral("/superadmin/audit-logs?method=POST&companyId=cmp-tds&limit=5"),
                                             as(kSuperAdmin)).json();
        // Combined method and company filters; every returned row must match both.
        QVERIFY(posts.value("total").toInt() >= 1);
        for (const QJsonValue &v : posts.value("data").toArray()) {
            QCOMPARE(v.toObject().value("method").toString(), QStringLiteral("POST"));
            QCOMPARE(v.toObject().value("companyId").toString(), QStringLiteral("cmp-tds"));
        }
        const QJsonObject paged = http().get(QStringLiteral("/superadmin/audit-logs?limit=2&page=2"), as(kSuperAdmin)).json();
        // Page 2 at limit 2 is full, and more than two pages exist, so there are more than four
        // traces.
        QCOMPARE(paged.value("data").toArray().size(), 2);
        QVERIFY(paged.value("totalPages").toInt() > 2);
        // An unsupported method filter gets 400.
        QCOMPARE(http().get(QStringLiteral("/superadmin/audit-logs?method=TRACE"), as(kSuperAdmin)).status, 400);
    }

    void noTraceStoresASecretInClear()
    {
        // Passwords and tokens travel in these bodies, both ways.
        QJsonObject body = newCompanyBody("secretos");
        // A chosen password sent in the creation body.
        body.insert("adminPassword", "clave-secreta-77");
        QCOMPARE(http().post(QStringLiteral("/superadmin/companies"), body, as(kSuperAdmin)).status, 201);
        // A second company without a password, to obtain a generated one.
        const Reply temp = http().post(QStringLiteral("/superadmin/companies"), newCompanyBody("temporal"), as(kSuperAdmin));
        const QString temporary = temp.json().value("temporaryPassword").toString();
        QVERIFY(!temporary.isEmpty());
        // Sign-in sends the password and gets both tokens back.
        const SignIn admin = http().login(QStringLiteral("admin@secretos.pe"), QStringLiteral("clave-secreta-77"));
        QCOMPARE(admin.reply.status, 200);
        // Refresh sends the refresh token with no credentials and gets a new pair.
        const Reply refresh = http().post(QStringLiteral("/auth/refresh"), {{"refreshToken", admin.refreshToken}});
        QCOMPARE(refresh.status, 200);
        // The password change sends both the old and the new password.
        QCOMPARE(http().post(QStringLiteral("/users/me/change-password"),
                             {{"currentPassword", "clave-secreta-77"}, {"newPassword", "otra-clave-88"}},
                             {refresh.json().value("accessToken").toString(), {}}).status,
                 200);
        // The device token is sent with the refreshed access token.
        QCOMPARE(http().post(QStringLiteral("/me/device-token"), {{"token", "token-de-dispositivo-99"}, {"platform", "IOS"}},
                             {refresh.json().value("accessToken").toString(), {}}).status,
                 200);

        // Every secret sent or received above: passwords, generated password, both token pairs and
        // the device token.
        const QStringList secrets{"clave-secreta-77", "otra-clave-88", temporary, admin.accessToken,
                                  admin.refreshToken, refresh.json().value("accessToken").toString(),
                                  refresh.json().value("refreshToken").toString(), "token-de-dispositivo-99"};
        // Through the console...
        QByteArray everything;
        // Collects all audit pages. A totalPages of zero or missing still stops after the first
        // page.
        for (int page = 1;; ++page) {
            const Reply r = http().get(QStringLiteral("/superadmin/audit-logs?limit=100&page=%1").arg(page), as(kSuperAdmin));
            everything += r.body;
            if (page >= r.json().value("totalPages").toInt())
                break;
        }
        // The traces do keep bodies with field names, and masked values appear in them.
        QVERIFY(everything.contains("adminEmail"));
        QVERIFY(everything.contains("••••••••"));
        // ...and in the database file itself.
        QFile db(m_server->databasePath());
        // The database file itself is searched byte by byte.
        QVERIFY(db.open(QIODevice::ReadOnly));
        QByteArray stored = db.readAll();
        // A file with the -wal suffix, when present, is read too, so records not yet written into
        // the main file are searched as well.
        QFile wal(m_server->databasePath() + "-wal");
        if (wal.open(QIODevice::ReadOnly))
            stored += wal.readAll();
        for (const QString &secret : secrets) {
            // No secret appears anywhere in the audit answers.
            QVERIFY2(!everything.contains(secret.toUtf8()), qPrintable(secret));
            // The device token itself is kept, for pushes; nothing else is.
            if (secret != "token-de-dispositivo-99")
                QVERIFY2(!stored.contains(secret.toUtf8()), qPrintable(secret));
        }
    }

    // ---- release notes ----

    void changelogForSignedInUsers()
    {
        // Release notes need a session.
        QCOMPARE(http().get(QStringLiteral("/changelog")).status, 401);
        const Reply r = http().get(QStringLiteral("/changelog"), as(QStringLiteral("residente@torres-del-sol.pe")));
        QCOMPARE(r.status, 200);
        const QJsonArray releases = array(r);
        QVERIFY(releases.size() >= 3);
        // The first release listed is 1.0.0 and has changes.
        QCOMPARE(releases.at(0).toObject().value("version").toString(), QStringLiteral("1.0.0"));
        QVERIFY(!releases.at(0).toObject().value("changes").toArray().isEmpty());
        // The newest release is the platform's version.
        const Reply version = http().get(QStringLiteral("/app/version"), as(QStringLiteral("residente@torres-del-sol.pe")));
        QCOMPARE(version.status, 200);
        // /app/version reports the same version as the newest release, with build number 1.
        QCOMPARE(version.json().value("version").toString(), QStringLiteral("1.0.0"));
        QCOMPARE(version.json().value("buildNumber").toInt(), 1);
    }
};

KAVELO_TEST_MAIN(TestServerConsole)
#include "tst_server_console.moc"
