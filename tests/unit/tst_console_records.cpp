// The platform console's records: companies, figures, subscriptions,
// feedback and request traces, with the texts they are shown by.
#include "testmain.h"

#include "core/Json.h"
#include "models/console/AuditLog.h"
#include "models/console/BillingStats.h"
#include "models/console/Company.h"
#include "models/console/FeedbackItem.h"
#include "models/console/Sub.h"
#include "models/console/SuperAdminStats.h"

#include <QJsonDocument>

namespace {

// Parse errors are not checked here. Broken text or a top-level array yields an empty object,
// which a decoder then sees as a record with every key missing.
QJsonObject obj(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

} // namespace

class TestConsoleRecords : public QObject
{
    Q_OBJECT

private slots:
    // A record with only id, name and subdomain gets defaults. The plan becomes Básico and the
    // status Activo with Success. blockNote stays unset and the counts are 0. address() appends a
    // fixed domain to the subdomain.
    void company_defaults()
    {
        const Company c = Company::fromJson(obj(R"({"id": "c1", "name": "Las Torres", "subdomain": "las-torres",
            "features": {"visitas": true, "agenda": "yes", "reservas": false, "legacy": 1}})"));
        QCOMPARE(c.planLabel(), QStringLiteral("Básico"));
        QCOMPARE(c.statusLabel(), QStringLiteral("Activo"));
        QCOMPARE(c.statusVariant(), int(StatusVariant::Success));
        QCOMPARE(c.blockNote, std::nullopt);
        QCOMPARE(c.buildingCount, 0);
        QCOMPARE(c.address(), QStringLiteral("las-torres.kavelo.pe"));
        // Only the boolean true switches a module on; other keys are kept.
        const QVariantMap expected{{"visitas", true}, {"agenda", false}, {"reservas", false}, {"legacy", false}};
        QCOMPARE(c.features, expected);
    }

    // The nested _count object supplies buildingCount and userCount. FULL and MAINTENANCE both map
    // to Warning, while labelling differently.
    void company_fullRecord()
    {
        const Company c = Company::fromJson(obj(R"({"id": "c1", "name": "N", "subdomain": "s", "plan": "FULL",
            "status": "MAINTENANCE", "blockNote": "Vuelve a las 6", "_count": {"buildings": 3, "users": 41}})"));
        QCOMPARE(c.planLabel(), QStringLiteral("Completo"));
        QCOMPARE(c.planVariant(), int(StatusVariant::Warning));
        QCOMPARE(c.statusLabel(), QStringLiteral("En mantenimiento"));
        QCOMPARE(c.statusVariant(), int(StatusVariant::Warning));
        QCOMPARE(c.blockNoteText(), QStringLiteral("Vuelve a las 6"));
        QCOMPARE(c.buildingCount, 3);
        QCOMPARE(c.userCount, 41);
    }

    // Each row feeds one code to both the plan and the status lookups. Each vocabulary knows only
    // its own codes and returns any other code unchanged, so a status code comes back as is from
    // planLabelOf and vice versa. An unknown status gets the Neutral variant, and so does
    // SUSPENDED.
    void company_vocabularies_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("planLabel");
        QTest::addColumn<QString>("statusLabel");
        QTest::addColumn<int>("statusVariant");
        QTest::newRow("blocked") << "BLOCKED_PAYMENT" << "BLOCKED_PAYMENT" << "Bloqueado por pago"
                                 << int(StatusVariant::Danger);
        QTest::newRow("suspended") << "SUSPENDED" << "SUSPENDED" << "Suspendido" << int(StatusVariant::Neutral);
        QTest::newRow("intermediate") << "INTERMEDIATE" << "Intermedio" << "INTERMEDIATE"
                                      << int(StatusVariant::Neutral);
        QTest::newRow("unknown") << "GOLD" << "GOLD" << "GOLD" << int(StatusVariant::Neutral);
    }

    void company_vocabularies()
    {
        QFETCH(QString, code);
        QFETCH(QString, planLabel);
        QFETCH(QString, statusLabel);
        QFETCH(int, statusVariant);
        QCOMPARE(Company::planLabelOf(code), planLabel);
        QCOMPARE(Company::statusLabelOf(code), statusLabel);
        QCOMPARE(Company::statusVariantOf(code), statusVariant);
    }

    // The feature table has 14 keys in a fixed order, from visitas to notificacionesWhatsapp. The
    // loop assumes a key without a label would come back as itself, so it requires every label to
    // differ from its key.
    void company_featureTable()
    {
        const QStringList keys = Company::featureKeys();
        QCOMPARE(keys.size(), 14);
        QCOMPARE(keys.first(), QStringLiteral("visitas"));
        QCOMPARE(keys.last(), QStringLiteral("notificacionesWhatsapp"));
        for (const QString &key : keys)
            QVERIFY2(Company::featureLabelOf(key) != key, qPrintable(key));
    }

    // Each row names the record type and a fixture that must throw. The fixtures cover a missing
    // required string and counts or codes sent as text instead of numbers.
    void strictDecoding_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("company without subdomain") << QByteArray("Company") << QByteArray(R"({"id": "c", "name": "n"})");
        QTest::newRow("company count as text")
            << QByteArray("Company") << QByteArray(R"({"id": "c", "name": "n", "subdomain": "s", "_count": {"users": "4"}})");
        QTest::newRow("stats as text") << QByteArray("SuperAdminStats") << QByteArray(R"({"companies": "4"})");
        QTest::newRow("billing trial as text")
            << QByteArray("BillingStats") << QByteArray(R"({"trialSubscriptions": "2"})");
        QTest::newRow("sub without id") << QByteArray("Sub") << QByteArray(R"({"plan": "FULL"})");
        QTest::newRow("feedback without id") << QByteArray("FeedbackItem") << QByteArray(R"({"title": "x"})");
        QTest::newRow("trace status as text")
            << QByteArray("AuditLog") << QByteArray(R"({"id": "t", "statusCode": "200"})");
    }

    void strictDecoding()
    {
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, json);
        const QJsonObject o = obj(json.constData());
        // The lambda dispatches on the record name. Any name not matched falls through to
        // AuditLog, so a misspelled name in a row would quietly test AuditLog instead.
        const auto decode = [&] {
            if (record == "Company")
                Company::fromJson(o);
            else if (record == "SuperAdminStats")
                SuperAdminStats::fromJson(o);
            else if (record == "BillingStats")
                BillingStats::fromJson(o);
            else if (record == "Sub")
                Sub::fromJson(o);
            else if (record == "FeedbackItem")
                FeedbackItem::fromJson(o);
            else
                AuditLog::fromJson(o);
        };
        QVERIFY_THROWS_EXCEPTION(DecodeError, decode());
    }

    void stats_nullsAreZero()
    {
        // Counts that are null or absent both read as 0.
        const SuperAdminStats s = SuperAdminStats::fromJson(obj(R"({"companies": 4, "buildings": null, "users": 30})"));
        QCOMPARE(s.companies, 4);
        QCOMPARE(s.buildings, 0);
        QCOMPARE(s.users, 30);
        QCOMPARE(s.activeCompanies, 0);
    }

    void billing_figures()
    {
        // Amounts print with a dollar sign and two decimals and no thousands separator, so 1234.5
        // gives "$1234.50" and 99 gives "$99.00". byPlan is split into fullCount and basicCount,
        // and a plan missing from it counts 0.
        const BillingStats b = BillingStats::fromJson(obj(R"({"totalRevenue": 1234.5, "monthlyRevenue": 99,
            "activeSubscriptions": 3, "byPlan": {"FULL": 2}, "trialSubscriptions": 1})"));
        QCOMPARE(b.totalRevenueText(), QStringLiteral("$1234.50"));
        QCOMPARE(b.monthlyRevenueText(), QStringLiteral("$99.00"));
        QCOMPARE(b.fullCount, 2);
        QCOMPARE(b.basicCount, 0);
        QCOMPARE(b.overdueSubscriptions, 0);
    }

    // With only an id, a Sub defaults to "$0.00", a monthly " / mes", no renewal text and the
    // status Activa. Currency PEN swaps the prefix to "S/.". QUARTERLY gives " / trim", and an
    // unknown period leaves a bare " / ". A full ISO renewal keeps only its date part, while
    // "2027" is kept whole. An unknown status is shown as its code.
    void sub_texts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("renewal");
        QTest::addColumn<QString>("status");
        QTest::newRow("defaults") << QByteArray(R"({"id": "s"})") << "$0.00" << " / mes" << "" << "Activa";
        QTest::newRow("soles, quarterly, ISO renewal")
            << QByteArray(R"({"id": "s", "amount": 150, "currency": "PEN", "billingPeriod": "QUARTERLY",
                             "renewalDate": "2027-01-15T05:00:00.000Z", "status": "PAST_DUE"})")
            << "S/.150.00" << " / trim" << "Renueva: 2027-01-15" << "Vencida";
        QTest::newRow("unknown period, short renewal")
            << QByteArray(R"({"id": "s", "amount": 49.9, "billingPeriod": "WEEKLY", "renewalDate": "2027",
                             "status": "PAUSED"})")
            << "$49.90" << " / " << "Renueva: 2027" << "PAUSED";
    }

    void sub_texts()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, amount);
        QFETCH(QString, period);
        QFETCH(QString, renewal);
        QFETCH(QString, status);
        const Sub s = Sub::fromJson(obj(json.constData()));
        QCOMPARE(s.amountText(), amount);
        QCOMPARE(s.periodText(), period);
        QCOMPARE(s.renewalText(), renewal);
        QCOMPARE(s.statusLabel(), status);
    }

    // Sub has its own plan vocabulary, so FULL reads "Full" here but "Completo" for Company. BASIC
    // gets a fixed fill and ink. An unknown plan falls back to a default fill with white ink.
    void sub_planPills()
    {
        QCOMPARE(Sub::planLabelOf(QStringLiteral("FULL")), QStringLiteral("Full"));
        QCOMPARE(Sub::planFillOf(QStringLiteral("BASIC")), QColor(0xFF, 0xE1, 0x7C));
        QCOMPARE(Sub::planInkOf(QStringLiteral("BASIC")), QColor(0x0A, 0x0A, 0x0A));
        QCOMPARE(Sub::planFillOf(QStringLiteral("GOLD")), QColor(0x7C, 0x3A, 0xED));
        QCOMPARE(Sub::planInkOf(QStringLiteral("GOLD")), QColor(Qt::white));
    }

    // The reporter text is empty without a user, or when the user has no name at all, even if an
    // email is present. Names are trimmed. A missing email leaves the trailing separator in place.
    // A record with only an id defaults to type Error and status Abierto.
    void feedback_reporter_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("reporter");
        QTest::newRow("no user") << QByteArray(R"({"id": "f"})") << "";
        QTest::newRow("user without names") << QByteArray(R"({"id": "f", "user": {"email": "a@b.pe"}})") << "";
        QTest::newRow("name only") << QByteArray(R"({"id": "f", "user": {"name": " Ana "}})")
                                   << "Reportado por Ana · ";
        QTest::newRow("full") << QByteArray(R"({"id": "f", "user": {"name": "Ana", "lastName": "Díaz",
                                               "email": "ana@x.pe"}})")
                              << "Reportado por Ana Díaz · ana@x.pe";
    }

    void feedback_reporter()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, reporter);
        const FeedbackItem f = FeedbackItem::fromJson(obj(json.constData()));
        QCOMPARE(f.reporterText(), reporter);
        QCOMPARE(f.typeLabel(), QStringLiteral("Error"));
        QCOMPARE(f.statusLabel(), QStringLiteral("Abierto"));
    }

    void feedback_vocabularies()
    {
        QCOMPARE(FeedbackItem::typeLabelOf(QStringLiteral("IMPROVEMENT")), QStringLiteral("Mejora"));
        QCOMPARE(FeedbackItem::typeLabelOf(QString()), QStringLiteral("Todos"));
        QCOMPARE(FeedbackItem::statusLabelOf(QStringLiteral("IN_PROGRESS")), QStringLiteral("En revisión"));
        QCOMPARE(FeedbackItem::statusVariantOf(QStringLiteral("RESOLVED")), int(StatusVariant::Success));
        QCOMPARE(FeedbackItem::statusLabelOf(QString()), QStringLiteral("Todos"));
    }

    void trace_texts()
    {
        // Without a description, the title falls back to the path. A missing userId shows as anon,
        // and a missing companyId as a dash. The time shows day/month and a clock five hours
        // behind UTC, so 14:05:03Z reads 09:05:03. Missing bodies report false. GET has a method
        // colour, while PATCH gets an invalid QColor.
        const AuditLog bare = AuditLog::fromJson(obj(R"({"id": "t", "method": "GET", "path": "/api/v1/buildings",
            "statusCode": 200, "duration": 12, "createdAt": "2026-12-14T14:05:03Z"})"));
        QCOMPARE(bare.title(), QStringLiteral("/api/v1/buildings"));
        QCOMPARE(bare.userText(), QStringLiteral("Usuario: anon"));
        QCOMPARE(bare.companyText(), QStringLiteral("Empresa: —"));
        QCOMPARE(bare.timeText(), QStringLiteral("14/12 09:05:03"));
        QCOMPARE(bare.summaryText(), QStringLiteral("200 · 12ms · 14/12 09:05:03"));
        QCOMPARE(bare.statusText(), QStringLiteral("Estado: 200 · 12ms"));
        QVERIFY(!bare.hasRequestBody());
        QVERIFY(!bare.hasResponseBody());
        QCOMPARE(bare.methodColor(), QColor(0x1D, 0x4E, 0xD8));
        QVERIFY(!AuditLog::methodColorOf(QStringLiteral("PATCH")).isValid());

        // A nonsense createdAt still yields a valid time. A null responseBody counts as absent.
        // The request body is printed indented, with its password value replaced by kMask.
        const AuditLog full = AuditLog::fromJson(obj(R"({"id": "t", "method": "POST", "path": "/p",
            "description": "Inicio de sesión", "userId": "usr-1", "companyId": "cmp-1", "createdAt": "nonsense",
            "requestBody": {"email": "a@b.pe", "password": "x"}, "responseBody": null})"));
        QCOMPARE(full.title(), QStringLiteral("Inicio de sesión"));
        QCOMPARE(full.userText(), QStringLiteral("Usuario: usr-1"));
        QVERIFY(full.createdAt.isValid());
        QVERIFY(full.hasRequestBody());
        QVERIFY(!full.hasResponseBody());
        QCOMPARE(full.requestBodyText(),
                 QStringLiteral("{\n  \"email\": \"a@b.pe\",\n  \"password\": \"%1\"\n}").arg(AuditLog::kMask));
    }

    // Any member whose key contains "password" in any letter case is replaced whole by the mask,
    // at any depth and inside arrays. This holds even when its value is an object or a boolean. A
    // key such as "pass" does not contain the word and is kept.
    void trace_masksEveryPasswordMember()
    {
        const QJsonObject body = obj(R"({"newPassword": "n", "user": {"PASSWORD": "p", "name": "x",
            "list": [{"adminPassword": {"deep": 1}}, "password"]}, "passwordless": true, "pass": "kept"})");
        const QJsonObject masked = AuditLog::maskPasswords(body).toObject();
        const QJsonValue mask(AuditLog::kMask);
        QCOMPARE(masked.value("newPassword"), mask);
        QCOMPARE(masked.value("passwordless"), mask);
        QCOMPARE(masked.value("pass"), QJsonValue("kept"));
        const QJsonObject user = masked.value("user").toObject();
        QCOMPARE(user.value("PASSWORD"), mask);
        QCOMPARE(user.value("name"), QJsonValue("x"));
        const QJsonArray list = user.value("list").toArray();
        QCOMPARE(list.at(0).toObject().value("adminPassword"), mask);
        // A string that merely says "password" is not a member.
        QCOMPARE(list.at(1), QJsonValue("password"));
    }

    void trace_indentation()
    {
        // indentedJson indents two spaces per level and puts each array element on its own line.
        // Empty objects and arrays stay on one line as {} and []. A lone string is escaped and
        // quoted as in JSON.
        const QJsonValue value = QJsonDocument::fromJson(R"({"a": [1, {"b": null}], "c": {}, "d": []})").object();
        QCOMPARE(AuditLog::indentedJson(value),
                 QStringLiteral("{\n  \"a\": [\n    1,\n    {\n      \"b\": null\n    }\n  ],\n  \"c\": {},\n  \"d\": []\n}"));
        QCOMPARE(AuditLog::indentedJson(QJsonValue(QStringLiteral("x\"y"))), QStringLiteral("\"x\\\"y\""));
    }
};

KAVELO_TEST_MAIN(TestConsoleRecords)
#include "tst_console_records.moc"
