// The resident, staff-user and import-result records, and the generic paged
// list model they are shown through.
#include "testmain.h"

#include "core/Json.h"
#include "models/people/AppUserRow.h"
#include "models/people/ImportResult.h"
#include "models/PagedListModel.h"
#include "models/people/Resident.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QSignalSpy>

// A tiny record for the model.
struct Row
{
    // Q_GADGET gives Row a static meta-object, so it can be read back from the model's QVariant
    // with value<Row>().
    Q_GADGET
public:
    int n = 0;
    // Reads n as a required int.
    static Row fromJson(const QJsonObject &o) { return {json::req<int>(o, QStringLiteral("n"))}; }
    // The defaulted equality compares n alone.
    bool operator==(const Row &) const = default;
};

namespace {

// Unlike the finance test's helper, this one does not check the parse: a malformed fixture
// silently gives an empty object.
QJsonObject obj(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Builds a page of count rows numbered upward from first. For example, page(5, 4, 2, 3) holds rows
// 5 to 8 as page 2 of 3.
PagedListModel<Row>::Page page(int first, int count, int page, int totalPages)
{
    PagedListModel<Row>::Page p;
    for (int i = 0; i < count; ++i)
        p.items.append(Row{first + i});
    p.page = page;
    p.totalPages = totalPages;
    return p;
}

// Reads each visible row through ModelDataRole, so the result reflects the current filter rather
// than everything loaded.
QList<int> numbers(const PagedListModel<Row> &model)
{
    QList<int> out;
    for (int r = 0; r < model.rowCount(); ++r)
        out.append(model.data(model.index(r), PagedListBase::ModelDataRole).value<Row>().n);
    return out;
}

} // namespace

class TestPeopleRecords : public QObject
{
    Q_OBJECT

private slots:
    // title joins the trimmed first and last names and falls back to the e-mail when both are
    // blank, or to empty text when there is no e-mail either. A missing or null type reads as
    // "Propietario", and an unknown type is shown raw. unitLabel uses a dash when the unit or its
    // number is missing or null.
    void residentCard_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("typeLabel");
        QTest::addColumn<QString>("unitLabel");

        QTest::newRow("complete") << QByteArray(R"({"id":"r1","type":"TENANT","unit":{"number":"A-301"},
            "user":{"name":"Luis","lastName":"García","email":"luis@correo.pe","phone":"+51987654321"}})")
                                  << "Luis García" << "luis@correo.pe" << "Inquilino" << "Unidad A-301";
        QTest::newRow("no name shows the e-mail")
            << QByteArray(R"({"id":"r2","type":"FAMILY","unit":{"number":"5B"},"user":{"name":null,"email":"x@y.pe"}})")
            << "x@y.pe" << "x@y.pe" << "Familiar" << "Unidad 5B";
        QTest::newRow("blank name parts") << QByteArray(R"({"id":"r3","user":{"name":"  ","lastName":"","email":"b@y.pe"}})")
                                          << "b@y.pe" << "b@y.pe" << "Propietario" << "Unidad —";
        QTest::newRow("last name only") << QByteArray(R"({"id":"r4","user":{"lastName":"Ríos","email":"e@y.pe"}})")
                                        << "Ríos" << "e@y.pe" << "Propietario" << "Unidad —";
        // A null in an optional key is accepted like an absent key.
        QTest::newRow("no unit, null user, null type") << QByteArray(R"({"id":"r5","type":null,"unit":null,"user":null})")
                                                       << "" << "" << "Propietario" << "Unidad —";
        QTest::newRow("unit without number") << QByteArray(R"({"id":"r6","unit":{"number":null},"user":{}})")
                                             << "" << "" << "Propietario" << "Unidad —";
        QTest::newRow("unknown type kept raw") << QByteArray(R"({"id":"r7","type":"GUEST","user":{"email":"g@y.pe"}})")
                                               << "g@y.pe" << "g@y.pe" << "GUEST" << "Unidad —";
    }

    // QTEST compares each value against the column of that name in the current row, so no QFETCH
    // is needed for the expected values.
    void residentCard()
    {
        QFETCH(QByteArray, json);
        const Resident r = Resident::fromJson(QJsonDocument::fromJson(json).object());
        QTEST(r.title(), "title");
        QTEST(r.email, "email");
        QTEST(r.typeLabel(), "typeLabel");
        QTEST(r.unitLabel(), "unitLabel");
    }

    // A key that is present with another JSON type is refused even when it is optional, and keys
    // inside the nested unit and user objects are checked too.
    void residentRejectsMistypedKeys_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("no id") << QByteArray(R"({"type":"OWNER"})");
        QTest::newRow("numeric id") << QByteArray(R"({"id":7})");
        QTest::newRow("type not a string") << QByteArray(R"({"id":"r","type":1})");
        QTest::newRow("unit not an object") << QByteArray(R"({"id":"r","unit":"A-301"})");
        QTest::newRow("unit number a number") << QByteArray(R"({"id":"r","unit":{"number":301}})");
        QTest::newRow("user not an object") << QByteArray(R"({"id":"r","user":[]})");
        QTest::newRow("e-mail not a string") << QByteArray(R"({"id":"r","user":{"email":false}})");
    }

    void residentRejectsMistypedKeys()
    {
        QFETCH(QByteArray, json);
        // The row fails if fromJson returns normally or throws something other than DecodeError.
        QVERIFY_THROWS_EXCEPTION(DecodeError, Resident::fromJson(QJsonDocument::fromJson(json).object()));
    }

    // role defaults to the reception label, and isActive to true when absent or null. title falls
    // back to the e-mail and then to empty text. An unknown role is shown raw. An inactive user
    // gets the Neutral variant, and toggleText offers the opposite of the current state.
    void userRow_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("roleLabel");
        QTest::addColumn<QString>("stateLabel");
        QTest::addColumn<int>("stateVariant");
        QTest::addColumn<QString>("toggleText");

        QTest::newRow("defaults") << QByteArray(R"({"id":"u1","email":"a@b.pe"})") << "a@b.pe" << "Recepción"
                                  << "Activo" << int(StatusVariant::Success) << "Desactivar";
        QTest::newRow("inactive building admin")
            << QByteArray(R"({"id":"u2","name":"Ana","lastName":"Paz","role":"BUILDING_ADMIN","isActive":false})")
            << "Ana Paz" << "Admin de edificio" << "Inactivo" << int(StatusVariant::Neutral) << "Activar";
        QTest::newRow("company admin, nulls") << QByteArray(R"({"id":"u3","name":null,"email":null,"role":"COMPANY_ADMIN","isActive":null})")
                                              << "" << "Admin de empresa" << "Activo" << int(StatusVariant::Success)
                                              << "Desactivar";
        QTest::newRow("provider") << QByteArray(R"({"id":"u4","name":"Gas","role":"PROVIDER"})") << "Gas"
                                  << "Proveedor externo" << "Activo" << int(StatusVariant::Success) << "Desactivar";
        QTest::newRow("unknown role raw") << QByteArray(R"({"id":"u5","name":"Z","role":"AUDITOR"})") << "Z"
                                          << "AUDITOR" << "Activo" << int(StatusVariant::Success) << "Desactivar";
    }

    void userRow()
    {
        QFETCH(QByteArray, json);
        const AppUserRow u = AppUserRow::fromJson(QJsonDocument::fromJson(json).object());
        QTEST(u.title(), "title");
        QTEST(u.roleLabel(), "roleLabel");
        QTEST(u.stateLabel(), "stateLabel");
        QTEST(u.stateVariant(), "stateVariant");
        QTEST(u.toggleText(), "toggleText");
    }

    // A missing id, isActive sent as text and role sent as a number each throw.
    void userRowRejectsMistypedKeys()
    {
        QVERIFY_THROWS_EXCEPTION(DecodeError, AppUserRow::fromJson(obj(R"({"name":"x"})")));
        QVERIFY_THROWS_EXCEPTION(DecodeError, AppUserRow::fromJson(obj(R"({"id":"u","isActive":"yes"})")));
        QVERIFY_THROWS_EXCEPTION(DecodeError, AppUserRow::fromJson(obj(R"({"id":"u","role":3})")));
    }

    // errorLines renders each error as "Fila <row>: <message>", keeping their order, and gives no
    // lines for an empty or null errors list. summary fills in the unit, resident and row counts.
    // success is required, each error needs a row, and totalRows must be a number.
    void importResult()
    {
        const ImportResult rejected = ImportResult::fromJson(obj(
            R"({"success":false,"unitsCreated":0,"residentsCreated":0,"totalRows":3,
                "errors":[{"row":3,"message":"Piso inválido"},{"row":12,"message":"Correo en uso"}]})"));
        QVERIFY(!rejected.success);
        QCOMPARE(rejected.errorLines(), QStringList({"Fila 3: Piso inválido", "Fila 12: Correo en uso"}));

        // Refused with no row listed: the red box shows its heading only.
        const ImportResult bare = ImportResult::fromJson(obj(R"({"success":false,"errors":[]})"));
        QVERIFY(!bare.success);
        QVERIFY(bare.errorLines().isEmpty());
        QVERIFY(ImportResult::fromJson(obj(R"({"success":false,"errors":null})")).errorLines().isEmpty());

        const ImportResult accepted = ImportResult::fromJson(
            obj(R"({"success":true,"unitsCreated":12,"residentsCreated":7,"totalRows":12,"credentials":[]})"));
        QVERIFY(accepted.success);
        QCOMPARE(accepted.summary(), QStringLiteral("¡Listo! 12 unidad(es) y 7 residente(s) creados de 12 fila(s)."));

        QVERIFY_THROWS_EXCEPTION(DecodeError, ImportResult::fromJson(obj(R"({"unitsCreated":1})")));
        QVERIFY_THROWS_EXCEPTION(DecodeError, ImportResult::fromJson(obj(R"({"success":false,"errors":[{"message":"x"}]})")));
        QVERIFY_THROWS_EXCEPTION(DecodeError, ImportResult::fromJson(obj(R"({"success":true,"totalRows":"3"})")));
    }

    // totalPagesOf takes a QJsonValue and reads totalPages from it. An absent, null or zero value
    // means one page. A text value is refused, and so is a value that is not an object, such as
    // the array here.
    void totalPagesOfAnAnswer()
    {
        QCOMPARE(PagedListBase::totalPagesOf(obj(R"({"data":[]})")), 1);
        QCOMPARE(PagedListBase::totalPagesOf(obj(R"({"data":[],"totalPages":null})")), 1);
        QCOMPARE(PagedListBase::totalPagesOf(obj(R"({"data":[],"totalPages":4})")), 4);
        QCOMPARE(PagedListBase::totalPagesOf(obj(R"({"data":[],"totalPages":0})")), 1);
        QVERIFY_THROWS_EXCEPTION(DecodeError, PagedListBase::totalPagesOf(obj(R"({"data":[],"totalPages":"2"})")));
        QVERIFY_THROWS_EXCEPTION(DecodeError, PagedListBase::totalPagesOf(QJsonValue(QJsonArray())));
    }

    // reset, append and filter keep the model consistent for its views.
    void pagedModel()
    {
        PagedListModel<Row> model;
        // The tester checks every signal the model emits during this test against Qt's item-model
        // rules and reports any breach as a failure, so the insert and remove notifications must
        // match the row changes.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counts(&model, &PagedListBase::countChanged);

        QCOMPARE(model.roleNames().value(PagedListBase::ModelDataRole), QByteArrayLiteral("modelData"));
        // An empty model has no further page to fetch.
        QVERIFY(!model.hasMore());

        // With page 1 of 3 loaded, hasMore is true; it becomes false once page 3 of 3 is in.
        model.reset(page(1, 4, 1, 3));
        QCOMPARE(numbers(model), QList<int>({1, 2, 3, 4}));
        QVERIFY(model.hasMore());

        // append adds the new page's rows after those already held and takes its page number.
        model.append(page(5, 4, 2, 3));
        QCOMPARE(numbers(model), QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
        QCOMPARE(model.page(), 2);

        // Only the even ones: the filter applies to what is held and to what comes.
        model.setFilter([](const Row &r) { return r.n % 2 == 0; });
        // The filter hides held rows without dropping them, so loadedCount stays 8.
        QCOMPARE(numbers(model), QList<int>({2, 4, 6, 8}));
        QCOMPARE(model.loadedCount(), 8);
        // Of rows 9 to 11, only 10 passes the filter. This is page 3 of 3, so hasMore turns false.
        model.append(page(9, 3, 3, 3));
        QCOMPARE(numbers(model), QList<int>({2, 4, 6, 8, 10}));
        QVERIFY(!model.hasMore());

        // A page with nothing that passes inserts no row.
        model.setFilter([](const Row &r) { return r.n > 100; });
        QCOMPARE(model.rowCount(), 0);
        model.append(page(21, 1, 3, 3));
        QCOMPARE(model.rowCount(), 0);

        model.setFilter({});
        // Clearing the filter shows all 12 loaded rows: eight, plus three from the third page,
        // plus row 21, which was hidden when appended.
        QCOMPARE(model.rowCount(), 12);
        // reset replaces everything held and sets the page back to that of the new page.
        model.reset(page(1, 2, 1, 1));
        QCOMPARE(numbers(model), QList<int>({1, 2}));
        QCOMPARE(model.page(), 1);
        // DisplayRole gives an invalid QVariant; only ModelDataRole carries the row.
        QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
        // Only a lower bound of six countChanged emissions across the steps above is required.
        QVERIFY(counts.count() >= 6);
    }
};

KAVELO_TEST_MAIN(TestPeopleRecords)
#include "tst_people_records.moc"
