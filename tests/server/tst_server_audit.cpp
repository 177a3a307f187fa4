// kavelo-server over real HTTP: the audit log of a building, written by the
// finance routes themselves (author, old and new values), its paging and
// kind filter, and who may read it.
#include "KaveloServerProcess.h"
#include "ServerClient.h"
#include "testmain.h"

#include <QJsonArray>
#include <QTest>

#include <memory>

using kavelo::test::KaveloServerProcess;

namespace {

const QString kPassword = KaveloServerProcess::demoPassword();
const QString kCompanyAdmin = QStringLiteral("empresa@torres-del-sol.pe");
const QString kBuildingAdmin = QStringLiteral("edificio@torres-del-sol.pe");
const QString kResident = QStringLiteral("residente@torres-del-sol.pe");
const QString kReception = QStringLiteral("recepcion@torres-del-sol.pe");
const QString kOtherAdmin = QStringLiteral("multi@kavelo.pe"); // signed into Mirador
const QString kLog = QStringLiteral("/buildings/bld-tds-1/audit-log");

} // namespace

class TestServerAudit : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    std::unique_ptr<ServerClient> m_http;
    // Access tokens by email, filled by as(), so each account signs in once for the whole run.
    QHash<QString, QString> m_tokens;

    ServerClient &http() { return *m_http; }

    // Returns the account's access token, signing in only on the first call for that email and
    // caching the result in m_tokens. For the Mirador account the sign-in token is exchanged
    // through select-tenant for one scoped to company cmp-mir, so that account acts outside this
    // building's company.
    Auth as(const QString &email)
    {
        if (!m_tokens.contains(email)) {
            const SignIn s = http().login(email, kPassword);
            QString token = s.accessToken;
            if (email == kOtherAdmin)
                token = http().post(QStringLiteral("/auth/select-tenant"), {{"companyId", "cmp-mir"}}, {token})
                            .json().value("accessToken").toString();
            m_tokens.insert(email, token);
        }
        return {m_tokens.value(email), {}};
    }

    // Reads the first page, up to 30 entries, as the company admin. Because the path already
    // carries ?limit=30, any extra query must start with "&". A non-200 answer is only logged, and
    // the missing data field then gives an empty array.
    QJsonArray page(const QString &query = {})
    {
        const Reply r = http().get(kLog + QStringLiteral("?limit=30") + query, as(kCompanyAdmin));
        if (r.status != 200)
            qWarning() << "audit log answered" << r.status << r.body;
        return r.json().value("data").toArray();
    }

    // The newest entry about this record.
    QJsonObject latestFor(const QString &entityId)
    {
        // The first match is the newest entry, since the log comes newest first (checked in
        // demoHistory_pagesAndFilter). Only the first 30 entries are searched, so the record must
        // have been written recently. When nothing matches, the empty object makes the caller's
        // comparisons fail.
        for (const QJsonValue &v : page()) {
            if (v.toObject().value("entityId").toString() == entityId)
                return v.toObject();
        }
        return {};
    }

    // Returns the {old, new} pair the entry recorded for one field, or an empty object when that
    // field did not change.
    static QJsonObject change(const QJsonObject &entry, const QString &field)
    {
        return entry.value("changes").toObject().value(field).toObject();
    }

private slots:
    // One server serves every test, so the entries written in one test are on the log that the
    // later tests read.
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        m_http = std::make_unique<ServerClient>(m_server->port());
    }

    void cleanupTestCase() { m_server.reset(); }

    // The demo history fills more than one page, newest first, and the kind
    // filter keeps only that kind.
    void demoHistory_pagesAndFilter()
    {
        const Reply first = http().get(kLog + QStringLiteral("?page=1&limit=30"), as(kCompanyAdmin));
        QCOMPARE(first.status, 200);
        QVERIFY(first.json().value("totalPages").toInt() >= 2);
        const QJsonArray data = first.json().value("data").toArray();
        QCOMPARE(data.size(), 30);
        // "9999" sorts after any timestamp starting with a year, so the first comparison always
        // passes. The string comparison keeps time order only while every createdAt uses one
        // fixed-width format.
        QString previous = QStringLiteral("9999");
        for (const QJsonValue &v : data) {
            const QString at = v.toObject().value("createdAt").toString();
            QVERIFY2(at <= previous, qPrintable(at));
            previous = at;
        }
        const QJsonArray payments = page(QStringLiteral("&entityType=Payment"));
        QVERIFY(!payments.isEmpty());
        QStringList actions;
        for (const QJsonValue &v : payments) {
            QCOMPARE(v.toObject().value("entityType").toString(), QStringLiteral("Payment"));
            actions << v.toObject().value("action").toString();
        }
        QVERIFY(actions.contains("VOID"));
        QVERIFY(actions.contains("CREATE"));
        // An unknown kind matches nothing and gives an empty page, not an error.
        QVERIFY(page(QStringLiteral("&entityType=Nothing")).isEmpty());
    }

    // Each change made through the API leaves its entry: author, action and
    // the values before and after.
    void writes_leaveTheirEntries()
    {
        // The building admin makes the finance writes, while the log is read as the company admin.
        // The author recorded on each entry is therefore the writer, not the reader.
        const Auth admin = as(kBuildingAdmin);
        const Reply fee = http().post(QStringLiteral("/buildings/bld-tds-1/fees"),
                                      {{"unitId", "unt-tds-1-a-101"}, {"description", "Auditada"}, {"amount", 120},
                                       {"dueDate", "2030-01-10"}},
                                      admin);
        QCOMPARE(fee.status, 201);
        const QString feeId = fee.json().value("id").toString();
        QJsonObject entry = latestFor(feeId);
        QCOMPARE(entry.value("entityType").toString(), QStringLiteral("Fee"));
        QCOMPARE(entry.value("action").toString(), QStringLiteral("CREATE"));
        QCOMPARE(entry.value("user").toObject().value("name").toString(), QStringLiteral("Jorge"));
        // On a CREATE there was no earlier value, so "old" is null and "new" holds the submitted
        // value.
        QVERIFY(change(entry, "description").value("old").isNull());
        QCOMPARE(change(entry, "description").value("new").toString(), QStringLiteral("Auditada"));
        QCOMPARE(change(entry, "amount").value("new").toDouble(), 120.0);

        const Reply pay = http().post(QStringLiteral("/buildings/bld-tds-1/fees/%1/payments").arg(feeId),
                                      {{"amount", 20}, {"paymentDate", "2026-12-01"}, {"method", "CASH"}}, admin);
        QCOMPARE(pay.status, 201);
        const QString payId = pay.json().value("id").toString();
        QCOMPARE(latestFor(payId).value("action").toString(), QStringLiteral("CREATE"));
        QCOMPARE(http().patch(QStringLiteral("/buildings/bld-tds-1/fees/%1/payments/%2/void").arg(feeId, payId), {},
                              admin).status,
                 200);
        entry = latestFor(payId);
        QCOMPARE(entry.value("action").toString(), QStringLiteral("VOID"));
        // Each toBool default is the opposite of the expected value, so a missing field fails the
        // comparison instead of passing by default.
        QCOMPARE(change(entry, "voided").value("old").toBool(true), false);
        QCOMPARE(change(entry, "voided").value("new").toBool(false), true);

        const QString rules = QStringLiteral("/buildings/bld-tds-1/fees/penalty-rules");
        const Reply rule = http().post(rules, {{"name", "Mora"}, {"calculationType", "FIXED"}, {"amount", 10},
                                               {"graceDays", 3}, {"frequency", "ONCE"}},
                                       admin);
        QCOMPARE(rule.status, 201);
        const QString ruleId = rule.json().value("id").toString();
        QCOMPARE(http().patch(rules + "/" + ruleId, {{"isActive", false}}, admin).status, 200);
        entry = latestFor(ruleId);
        QCOMPARE(entry.value("entityType").toString(), QStringLiteral("PenaltyRule"));
        QCOMPARE(entry.value("action").toString(), QStringLiteral("UPDATE"));
        // Only isActive was sent in the PATCH, and the UPDATE entry lists only that field among
        // its changes.
        QCOMPARE(entry.value("changes").toObject().keys(), QStringList{"isActive"});
        QCOMPARE(change(entry, "isActive").value("new").toBool(true), false);

        // Posted as the company admin, so the entry's author is that account and not the building
        // admin.
        const Reply service = http().post(QStringLiteral("/buildings/bld-tds-1/services"),
                                          {{"name", "Gas"}, {"distributionMethod", "EQUAL"}}, as(kCompanyAdmin));
        QCOMPARE(service.status, 201);
        entry = latestFor(service.json().value("id").toString());
        QCOMPARE(entry.value("entityType").toString(), QStringLiteral("Service"));
        QCOMPARE(entry.value("user").toObject().value("lastName").toString(), QStringLiteral("Rojas Huamán"));

        // A reading: created, then corrected in the same period; the switch
        // of a service.
        const QString readings = QStringLiteral("/buildings/bld-tds-1/services/srv-tds-agua/readings");
        const QJsonObject reading{{"unitId", "unt-tds-1-a-101"}, {"month", 1}, {"year", 2031},
                                  {"currentReading", 5000}, {"readingDate", "2031-01-28"}};
        const Reply first = http().post(readings, reading, admin);
        QCOMPARE(first.status, 201);
        const QString readingId = first.json().value("id").toString();
        QCOMPARE(latestFor(readingId).value("action").toString(), QStringLiteral("CREATE"));
        QJsonObject corrected = reading;
        corrected.insert("currentReading", 5010);
        // Posting a reading again for the same unit, month and year still answers 201. Yet the log
        // shows it as an UPDATE of the first reading's id, recording the old value 5000 and the
        // new value 5010.
        QCOMPARE(http().post(readings, corrected, admin).status, 201);
        entry = latestFor(readingId);
        QCOMPARE(entry.value("entityType").toString(), QStringLiteral("MeterReading"));
        QCOMPARE(entry.value("action").toString(), QStringLiteral("UPDATE"));
        QCOMPARE(change(entry, "currentReading").value("old").toDouble(), 5000.0);
        QCOMPARE(change(entry, "currentReading").value("new").toDouble(), 5010.0);
        // Switching off an existing demo service is logged under its own id, srv-tds-luz.
        QCOMPARE(http().patch(QStringLiteral("/buildings/bld-tds-1/services/srv-tds-luz"), {{"isActive", false}}, admin)
                     .status,
                 200);
        entry = latestFor(QStringLiteral("srv-tds-luz"));
        QCOMPARE(entry.value("action").toString(), QStringLiteral("UPDATE"));
        QCOMPARE(change(entry, "isActive").value("new").toBool(true), false);

        // A refused change writes nothing.
        const int before = http().get(kLog, as(kCompanyAdmin)).json().value("total").toInt();
        // Voiding the payment that was already voided is refused with 409. The comparison of
        // totals that follows proves that a refused change writes no entry.
        QCOMPARE(http().patch(QStringLiteral("/buildings/bld-tds-1/fees/%1/payments/%2/void").arg(feeId, payId), {},
                              admin).status,
                 409);
        QCOMPARE(http().get(kLog, as(kCompanyAdmin)).json().value("total").toInt(), before);
    }

    // Each row gives an account (empty for none), a path, and the status that reading it must get.
    void refusals_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("resident") << kResident << kLog << 403;
        QTest::newRow("reception") << kReception << kLog << 403;
        // The account scoped to the other company gets 404 rather than 403, because this building
        // is not visible from its tenant.
        QTest::newRow("other company") << kOtherAdmin << kLog << 404;
        QTest::newRow("no token") << QString() << kLog << 401;
        // A zero page is rejected as a bad request even for an account allowed to read the log.
        QTest::newRow("bad page") << kCompanyAdmin << kLog + "?page=0" << 400;
    }

    void refusals()
    {
        QFETCH(QString, account);
        QFETCH(QString, path);
        QFETCH(int, status);
        // An empty account sends an Auth with no token and never signs in.
        QCOMPARE(http().get(path, account.isEmpty() ? Auth{} : as(account)).status, status);
    }
};

KAVELO_TEST_MAIN(TestServerAudit)
#include "tst_server_audit.moc"
