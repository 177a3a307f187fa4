/*
 * Checks the home-screen widget from store to layout. KaveloEntry::load reads the App's shared INI
 * store into an entry, and Provider hands entries out. KaveloWidgetEntryView picks a role's view,
 * and each view builds a CardBody of text lines and a row of stat cells. CardLayout then places
 * that body in the widget's size. Stores are written to temporary folders with QSettings as the
 * App does, so the integer, debt-flag and unreadable-file rules tested here are the ones the
 * widget meets. A fixed noon clock keeps greetings and entry dates reproducible.
 */
#include "CardLayout.h"
#include "HexColor.h"
#include "KaveloEntry.h"
#include "KaveloWidget.h"
#include "KaveloWidgetEntryView.h"
#include "Provider.h"
#include "StoreValues.h"
#include "views/AdminWidgetView.h"
#include "views/ProviderWidgetView.h"
#include "views/ReceptionWidgetView.h"
#include "views/ResidentWidgetView.h"
#include "views/SuperAdminWidgetView.h"

#include "testmain.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using View = KaveloWidgetEntryView::View;
// Registers View with the meta-type system so it can be a column of QTest data tables.
Q_DECLARE_METATYPE(View)

namespace {

// Colours the views are expected to use: red for open items or unpaid debt, green for none, and
// ink as the default value colour.
const QColor red = hexColor(u"#B91C1C");
const QColor green = hexColor(u"#15803D");
const QColor ink = hexColor(u"#0A0A0A");
// Fixed clock for the entries; noon falls in the afternoon greeting.
const QDateTime noon(QDate(2026, 3, 2), QTime(12, 0));

// Writes values into a store the way the App's bridge does (QSettings, INI).
QString writeStore(const QTemporaryDir &dir, const QMap<QString, QString> &values)
{
    // Every call writes the same file name, so a later call in the same folder replaces the
    // earlier store.
    const QString file = dir.filePath(QStringLiteral("group.ini"));
    // Removed first so keys from an earlier write in the same folder do not linger.
    QFile::remove(file);
    QSettings store(file, QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it)
        store.setValue(it.key(), it.value());
    // sync flushes to disk before load opens the file by path.
    store.sync();
    return file;
}

// Finds a cell by label in the body's stat row. A missing label ends the run with qFatal rather
// than a failed check, and a body with no stat row trips the assert.
const StatCell &cell(const CardBody &body, const QString &label)
{
    const StatRow *row = body.statRow();
    Q_ASSERT(row);
    for (const StatCell &c : row->cells) {
        if (c.label == label)
            return c;
    }
    qFatal("no cell %s", qPrintable(label));
}

QColor valueColor(const StatCell &c)
{
    // A cell with no colour of its own is drawn in ink, so comparing through this helper treats an
    // unset colour and ink alike.
    return c.valueColor.value_or(ink);
}

// Flattens the stat row to label=value strings: a cell DEUDA with value S/ 12.50 gives DEUDA=S/
// 12.50. Unlike cell, it does not check that a stat row exists.
QStringList labels(const CardBody &body)
{
    QStringList result;
    for (const StatCell &c : body.statRow()->cells)
        result << c.label + QStringLiteral("=") + c.value;
    return result;
}

} // namespace

class TestWidgetExt : public QObject
{
    Q_OBJECT
private slots:
    // Integer values go through the store as the App writes them.
    void integers_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("shown");
        QTest::newRow("plain") << "12" << qint64(12);
        // Only an optional sign and ASCII decimal digits are read. Anything else, including
        // surrounding spaces, gives 0 rather than a partial number.
        QTest::newRow("leading space") << " 12" << qint64(0);
        QTest::newRow("trailing space") << "12 " << qint64(0);
        QTest::newRow("decimals") << "12.0" << qint64(0);
        QTest::newRow("letters") << "abc" << qint64(0);
        QTest::newRow("hexadecimal") << "0x1A" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("sign only") << "-" << qint64(0);
        QTest::newRow("negative") << "-3" << qint64(-3);
        QTest::newRow("plus sign") << "+7" << qint64(7);
        QTest::newRow("two signs") << "+-7" << qint64(0);
        QTest::newRow("full-width digits") << "１２" << qint64(0);
        // The qint64 bounds are accepted exactly; one past either bound gives 0, not a clamped
        // value.
        QTest::newRow("largest") << "9223372036854775807" << std::numeric_limits<qint64>::max();
        QTest::newRow("overflow") << "9223372036854775808" << qint64(0);
        QTest::newRow("smallest") << "-9223372036854775808" << std::numeric_limits<qint64>::min();
        QTest::newRow("underflow") << "-9223372036854775809" << qint64(0);
        QTest::newRow("far overflow") << "99999999999999999999999" << qint64(0);
    }

    void integers()
    {
        QFETCH(QString, stored);
        QFETCH(qint64, shown);
        QCOMPARE(StoreValues::parseInteger(stored), shown);

        QTemporaryDir dir;
        // The same text goes under every integer key, so each counter of the entry is read through
        // the same parsing.
        const QString store = writeStore(dir, {{"kavelo_claims", stored}, {"kavelo_residents", stored},
                                               {"kavelo_visits", stored}, {"kavelo_pending_fees", stored},
                                               {"kavelo_parcels", stored}});
        const KaveloEntry entry = KaveloEntry::load(store, noon);
        QCOMPARE(entry.claims, shown);
        QCOMPARE(entry.residents, shown);
        QCOMPARE(entry.visitsToday, shown);
        QCOMPARE(entry.pendingFees, shown);
        QCOMPARE(entry.parcels, shown);
    }

    void debtOk_data()
    {
        QTest::addColumn<QVariant>("stored");   // invalid: key missing
        QTest::addColumn<bool>("ok");
        // A missing key counts as settled; when the key is present, only the exact text 1 counts
        // as ok.
        QTest::newRow("missing") << QVariant() << true;
        QTest::newRow("1") << QVariant("1") << true;
        QTest::newRow("0") << QVariant("0") << false;
        QTest::newRow("true") << QVariant("true") << false;
        QTest::newRow("empty") << QVariant("") << false;
        QTest::newRow("padded") << QVariant(" 1") << false;
    }

    void debtOk()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, ok);
        QTemporaryDir dir;
        QMap<QString, QString> values{{"kavelo_role", "RESIDENT"}};
        if (stored.isValid())
            values.insert("kavelo_debt_ok", stored.toString());
        QCOMPARE(KaveloEntry::load(writeStore(dir, values), noon).debtOk, ok);
    }

    void entryReadsEveryKey()
    {
        QTemporaryDir dir;
        // Values with commas, semicolons, at signs and equals signs check that QSettings' INI
        // escaping round-trips them unchanged.
        const QString store = writeStore(dir, {
                                                  {"kavelo_role", "ADMIN"},
                                                  {"kavelo_name", "Pérez, Juan"},
                                                  {"kavelo_building", "Torre A"},
                                                  {"kavelo_unit", "101"},
                                                  {"kavelo_debt", "S/ 12.50"},
                                                  {"kavelo_debt_ok", "0"},
                                                  {"kavelo_claims", "3"},
                                                  {"kavelo_booking", "Salón · 15/09"},
                                                  {"kavelo_residents", "48"},
                                                  {"kavelo_visits", "5"},
                                                  {"kavelo_pending_fees", "7"},
                                                  {"kavelo_parcels", "4"},
                                                  {"kavelo_alert", "@home; a=b"},
                                              });
        const KaveloEntry entry = KaveloEntry::load(store, noon);
        // A default-constructed entry with every field set by hand, so one QCOMPARE covers all
        // fields through the type's equality.
        KaveloEntry expected;
        expected.date = noon;
        expected.role = "ADMIN";
        expected.name = "Pérez, Juan";
        expected.building = "Torre A";
        expected.unit = "101";
        expected.debt = "S/ 12.50";
        expected.debtOk = false;
        expected.claims = 3;
        expected.nextBooking = "Salón · 15/09";
        expected.residents = 48;
        expected.visitsToday = 5;
        expected.pendingFees = 7;
        expected.parcels = 4;
        expected.lastAlert = "@home; a=b";
        QCOMPARE(entry, expected);
    }

    void entryDefaults()
    {
        QTemporaryDir dir;
        // A file that does not exist gives exactly defaults(noon).
        const KaveloEntry entry = KaveloEntry::load(dir.filePath("missing.ini"), noon);
        QCOMPARE(entry, KaveloEntry::defaults(noon));
        QCOMPARE(entry.role, QStringLiteral("RESIDENT"));
        // The default debt is an em dash, and the debt counts as ok.
        QCOMPARE(entry.debt, QStringLiteral("—"));
        QVERIFY(entry.debtOk);
        QCOMPARE(entry.claims, 0);
        QVERIFY(entry.name.isEmpty() && entry.building.isEmpty() && entry.unit.isEmpty());
        QVERIFY(entry.nextBooking.isEmpty() && entry.lastAlert.isEmpty());
    }

    void unreadableStoreGivesDefaults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("binary garbage") << "garbage";
    }

    void unreadableStoreGivesDefaults()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("group.ini");
        if (kind == u"folder") {
            // A folder at the store's path, so the path cannot be read as a file.
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The length is given explicitly so the write includes the bytes past the embedded
            // zero.
            f.write(QByteArray("kavelo_role=ADMIN\n[\xff\x00\x01", 19));
        }
        const KaveloEntry entry = KaveloEntry::load(path, noon);
        // Even the readable role line is not kept: the whole store falls back to defaults, whose
        // role is RESIDENT.
        QCOMPARE(entry, KaveloEntry::defaults(noon));
    }

    // A value typed by hand with commas and no quotes is still read as text.
    void handEditedStore()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("group.ini");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Written with QFile rather than QSettings so the comma stays unquoted; QSettings reads
        // such an INI value as a string list, so load must still yield the text.
        f.write("[General]\nkavelo_name=Pérez, Juan\nkavelo_claims=4\n");
        f.close();
        const KaveloEntry entry = KaveloEntry::load(path, noon);
        QCOMPARE(entry.name, QStringLiteral("Pérez, Juan"));
        QCOMPARE(entry.claims, 4);
    }

    void provider()
    {
        QTemporaryDir dir;
        QString store = writeStore(dir, {{"kavelo_role", "PROVIDER"}, {"kavelo_name", "Pedro"}});
        int ticks = 0;
        // The clock callback moves one second on every call, so each entry's date shows how many
        // times the provider has asked for the time.
        const Provider provider(store, [&ticks] { return noon.addSecs(++ticks); });

        // No clock call happens here; noon plus one second is the time of the first call, which
        // placeholder makes.
        const KaveloEntry sample = KaveloEntry::sample(noon.addSecs(1));
        QCOMPARE(provider.placeholder(), sample);
        // With true, the sample comes back, dated by the second clock call, even though the store
        // holds a PROVIDER entry; with false, the store is read.
        QCOMPARE(provider.snapshot({true}), KaveloEntry::sample(noon.addSecs(2)));
        QCOMPARE(provider.snapshot({false}).role, QStringLiteral("PROVIDER"));

        const Timeline first = provider.timeline({false});
        QCOMPARE(first.entries.size(), 1);
        // A single entry with no reload schedule.
        QCOMPARE(first.policy, ReloadPolicy::Never);
        QCOMPARE(first.entries[0].name, QStringLiteral("Pedro"));
        // Fourth clock call: the placeholder, the two snapshots and this timeline each asked once.
        QCOMPARE(first.entries[0].date, noon.addSecs(4));

        // Every request reads the store again.
        writeStore(dir, {{"kavelo_role", "ADMIN"}, {"kavelo_name", "Luis"}});
        const Timeline second = provider.timeline({false});
        QCOMPARE(second.entries.size(), 1);
        QCOMPARE(second.entries[0].role, QStringLiteral("ADMIN"));
        QCOMPARE(second.entries[0].name, QStringLiteral("Luis"));
    }

    void sampleEntry()
    {
        // The sample takes the given time as its date; the other fields checked are fixed.
        const KaveloEntry s = KaveloEntry::sample(noon);
        QCOMPARE(s.role, QStringLiteral("RESIDENT"));
        QCOMPARE(s.name, QStringLiteral("Tavio"));
        QCOMPARE(s.building, QStringLiteral("Edificio Kavelo"));
        QCOMPARE(s.unit, QStringLiteral("401"));
        QCOMPARE(s.debt, QStringLiteral("Al día"));
        QVERIFY(s.debtOk);
        QCOMPARE(s.claims, 1);
        QCOMPARE(s.nextBooking, QStringLiteral("Salón · 15/09"));
        QCOMPARE(s.residents, 48);
        QCOMPARE(s.visitsToday, 3);
        QCOMPARE(s.pendingFees, 5);
        QCOMPARE(s.lastAlert, QStringLiteral("Mantenimiento ascensor"));
        QCOMPARE(s.date, noon);
    }

    void configuration()
    {
        const WidgetConfiguration config = KaveloWidget::configuration();
        QCOMPARE(config.kind, QStringLiteral("KaveloWidget"));
        QCOMPARE(config.displayName, QStringLiteral("Kavelo"));
        QCOMPARE(config.description, QStringLiteral("Información de tu edificio de un vistazo."));
        QCOMPARE(config.supportedFamilies, QList<WidgetFamily>{WidgetFamily::SystemMedium});
        QCOMPARE(config.containerBackground, QColor(0xFA, 0xFA, 0xF5));
        // SystemMedium is the only family, at 338 by 158 points, the size the layout tests below
        // use.
        QCOMPARE(KaveloWidget::familySize(WidgetFamily::SystemMedium), QSizeF(338, 158));
    }

    void viewChoice_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<View>("view");
        QTest::newRow("RESIDENT") << "RESIDENT" << View::Resident;
        QTest::newRow("ADMIN") << "ADMIN" << View::Admin;
        // Role matching is exact: a different case, padding or an unknown role falls back to
        // Resident.
        QTest::newRow("admin in lower case") << "admin" << View::Resident;
        QTest::newRow("RECEPTION") << "RECEPTION" << View::Reception;
        QTest::newRow("PROVIDER") << "PROVIDER" << View::Provider;
        QTest::newRow("Provider") << "Provider" << View::Resident;
        QTest::newRow("SUPER_ADMIN") << "SUPER_ADMIN" << View::SuperAdmin;
        QTest::newRow("padded") << "SUPER_ADMIN " << View::Resident;
        QTest::newRow("COMPANY_ADMIN") << "COMPANY_ADMIN" << View::Resident;
        QTest::newRow("empty") << "" << View::Resident;
    }

    void viewChoice()
    {
        QFETCH(QString, role);
        QFETCH(View, view);
        QCOMPARE(KaveloWidgetEntryView::viewFor(role), view);
        KaveloEntry entry = KaveloEntry::sample(noon);
        entry.role = role;
        // The body drawn is the chosen view's.
        const CardBody body = KaveloWidgetEntryView::body(entry);
        switch (view) {
        case View::Resident: QCOMPARE(labels(body), labels(ResidentWidgetView::body(entry))); break;
        case View::Admin: QCOMPARE(labels(body), labels(AdminWidgetView::body(entry))); break;
        case View::Reception: QCOMPARE(labels(body), labels(ReceptionWidgetView::body(entry))); break;
        case View::Provider: QCOMPARE(labels(body), labels(ProviderWidgetView::body(entry))); break;
        case View::SuperAdmin: QCOMPARE(labels(body), labels(SuperAdminWidgetView::body(entry))); break;
        }
    }

    void greeting_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("greeting");
        // Boundaries: morning until 11:59, afternoon from 12:00 to 18:59, evening from 19:00 on.
        QTest::newRow("midnight") << QTime(0, 0) << "Buenos días";
        QTest::newRow("11:59") << QTime(11, 59) << "Buenos días";
        QTest::newRow("12:00") << QTime(12, 0) << "Buenas tardes";
        QTest::newRow("18:59") << QTime(18, 59) << "Buenas tardes";
        QTest::newRow("19:00") << QTime(19, 0) << "Buenas noches";
        QTest::newRow("23:59") << QTime(23, 59) << "Buenas noches";
    }

    void greeting()
    {
        QFETCH(QTime, time);
        QFETCH(QString, greeting);
        QCOMPARE(ResidentWidgetView::greeting(time), greeting);
        KaveloEntry entry = KaveloEntry::defaults(QDateTime(QDate(2026, 3, 2), time));
        entry.name = "Ana";
        // The greeting opens the body's first text, followed by a comma, a space and the name.
        QCOMPARE(ResidentWidgetView::body(entry).texts().first(), greeting + QStringLiteral(", Ana"));
    }

    void buildingLine_data()
    {
        QTest::addColumn<QString>("building");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("line");
        QTest::newRow("building and unit") << "Torre A" << "101" << "Torre A · Unidad 101";
        QTest::newRow("no unit") << "Torre A" << "" << "Torre A";
        // With no building, the separator is still written; only an empty unit drops the unit
        // part.
        QTest::newRow("no building") << "" << "101" << " · Unidad 101";
        QTest::newRow("neither") << "" << "" << "";
    }

    void buildingLine()
    {
        QFETCH(QString, building);
        QFETCH(QString, unit);
        QFETCH(QString, line);
        QCOMPARE(ResidentWidgetView::buildingLine(building, unit), line);
    }

    void hexColors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::newRow("#FAFAF5") << "#FAFAF5" << QColor(0xFA, 0xFA, 0xF5, 0xFF);
        QTest::newRow("lower case, padded") << "  #0a0a0a;" << QColor(0x0A, 0x0A, 0x0A, 0xFF);
        // Eight digits put alpha first: 80 is the alpha and FF0000 the red.
        QTest::newRow("AARRGGBB") << "80FF0000" << QColor(0xFF, 0, 0, 0x80);
        QTest::newRow("#AARRGGBB") << "#80FF0000" << QColor(0xFF, 0, 0, 0x80);
        // Lengths other than six or eight give opaque black.
        QTest::newRow("three digits") << "abc" << QColor(0, 0, 0, 0xFF);
        QTest::newRow("seven digits") << "#1234567" << QColor(0, 0, 0, 0xFF);
        QTest::newRow("empty") << "" << QColor(0, 0, 0, 0xFF);
        // Digits are read until the first non-hex character: 12345 is the value 0x012345, giving
        // red 0x01, green 0x23 and blue 0x45.
        QTest::newRow("stops at a non-hex digit") << "12345G" << QColor(0x01, 0x23, 0x45, 0xFF);
        QTest::newRow("no hex digit") << "GGGGGG" << QColor(0, 0, 0, 0xFF);
        // With no hex digit the value is zero. Six characters give opaque black, and eight give
        // transparent black, since the alpha is zero too.
        QTest::newRow("no hex digit, eight") << "GGGGGGGG" << QColor(0, 0, 0, 0);
    }

    void hexColors()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        const QColor parsed = hexColor(text);
        QCOMPARE(parsed.rgba(), color.rgba());
        // An RGB colour: equal to its own RGB conversion (QColor compares the model too).
        QCOMPARE(parsed, parsed.toRgb());
    }

    void halfOpaqueRed()
    {
        const QColor c = hexColor(u"80FF0000");
        QCOMPARE(c.red(), 255);
        // 0x80 is 128 of 255, about 0.502, so it falls within 0.01 of a half.
        QVERIFY(qAbs(c.alphaF() - 0.5) < 0.01);
    }

    void providerOpenClaims_data()
    {
        QTest::addColumn<qint64>("claims");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QColor>("color");
        // Zero open claims read Al día in green. A negative count is shown as a number but stays
        // green, since only one or more turns red.
        QTest::newRow("none") << qint64(0) << "Al día" << green;
        QTest::newRow("one") << qint64(1) << "1" << red;
        QTest::newRow("many") << qint64(12) << "12" << red;
        QTest::newRow("negative") << qint64(-1) << "-1" << green;
    }

    void providerOpenClaims()
    {
        QFETCH(qint64, claims);
        QFETCH(QString, value);
        QFETCH(QColor, color);
        KaveloEntry entry = KaveloEntry::defaults(noon);
        entry.role = "PROVIDER";
        entry.claims = claims;
        const StatCell open = cell(ProviderWidgetView::body(entry), "ABIERTOS");
        QCOMPARE(open.value, value);
        QCOMPARE(valueColor(open), color);
    }

    // Red from one open item on, dark below, in every view that colours them.
    void redFromOne_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<QString>("label");
        QTest::addColumn<qint64>("claims");
        QTest::addColumn<QColor>("color");
        // Each view is paired with the label of its claims cell; row names come from viewName.
        for (const auto &[view, label] : {std::pair{View::Admin, "RECLAMOS"}, std::pair{View::Reception, "RECLAMOS"},
                                          std::pair{View::SuperAdmin, "FEEDBACK"}}) {
            const QString name = KaveloWidgetEntryView::viewName(view);
            QTest::addRow("%s 0", qPrintable(name)) << view << QString(label) << qint64(0) << ink;
            QTest::addRow("%s -2", qPrintable(name)) << view << QString(label) << qint64(-2) << ink;
            QTest::addRow("%s 1", qPrintable(name)) << view << QString(label) << qint64(1) << red;
        }
    }

    void redFromOne()
    {
        QFETCH(View, view);
        QFETCH(QString, label);
        QFETCH(qint64, claims);
        QFETCH(QColor, color);
        KaveloEntry entry = KaveloEntry::defaults(noon);
        // The role string is derived from the view so the entry view picks that view on its own.
        entry.role = view == View::Admin ? "ADMIN" : view == View::Reception ? "RECEPTION" : "SUPER_ADMIN";
        entry.claims = claims;
        const StatCell c = cell(KaveloWidgetEntryView::body(entry), label);
        // The value is the plain count, negatives included, unlike the provider's Al día for zero.
        QCOMPARE(c.value, QString::number(claims));
        QCOMPARE(valueColor(c), color);
    }

    // What each card shows, for one entry with every field set.
    void cards_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("figures");
        QTest::newRow("resident") << "RESIDENT"
                                  << QStringList{"Buenas tardes, Ana", "Torre A · Unidad 101", "⚡ Corte de agua"}
                                  << QStringList{"DEUDA=S/ 12.50", "RECLAMOS=3 abiertos", "RESERVA=Salón · 15/09"};
        QTest::newRow("admin") << "ADMIN" << QStringList{"Torre A", "Ana", "⚡ Corte de agua"}
                               << QStringList{"RESIDENTES=48", "VISITAS HOY=5", "RECLAMOS=3", "CUOTAS PEND.=7"};
        QTest::newRow("reception") << "RECEPTION"
                                   << QStringList{"RECEPCIÓN", "Torre A", "Hola, Ana", "⚡ Corte de agua"}
                                   << QStringList{"VISITAS HOY=5", "RECLAMOS=3", "PAQUETES POR ENTREGAR=2"};
        QTest::newRow("provider") << "PROVIDER" << QStringList{"PROVEEDOR", "Ana", "⚡ Corte de agua"}
                                  << QStringList{"ABIERTOS=3", "EN PROCESO=7"};
        // All counters differ (claims 3, parcels 2, visits 5, fees 7, residents 48), so each
        // figure shows which field a card reuses: the super-admin's EDIFICIOS=7 is pendingFees and
        // EMPRESAS=5 is visitsToday.
        QTest::newRow("superadmin") << "SUPER_ADMIN" << QStringList{"SUPER ADMIN · Ana", "⚡ Corte de agua"}
                                    << QStringList{"EDIFICIOS=7", "EMPRESAS=5", "USUARIOS=48", "FEEDBACK=3"};
    }

    void cards()
    {
        QFETCH(QString, role);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, figures);
        // 15:00 gives the afternoon greeting in the resident's first line.
        KaveloEntry entry = KaveloEntry::defaults(QDateTime(QDate(2026, 3, 2), QTime(15, 0)));
        entry.role = role;
        entry.name = "Ana";
        entry.building = "Torre A";
        entry.unit = "101";
        entry.debt = "S/ 12.50";
        entry.debtOk = false;
        entry.claims = 3;
        entry.nextBooking = "Salón · 15/09";
        entry.residents = 48;
        entry.visitsToday = 5;
        entry.pendingFees = 7;
        entry.parcels = 2;
        entry.lastAlert = "Corte de agua";
        const CardBody body = KaveloWidgetEntryView::body(entry);
        QCOMPARE(body.texts(), texts);
        QCOMPARE(labels(body), figures);

        // Without an alert the last line is gone.
        entry.lastAlert.clear();
        // texts is the local copy QFETCH made, so dropping the alert line from it gives the
        // expectation without an alert.
        texts.removeLast();
        QCOMPARE(KaveloWidgetEntryView::body(entry).texts(), texts);
    }

    void cardsWithEmptyFields_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("figures");
        // Resident shows an em dash for an empty debt and Sin reservas for no booking. Admin and
        // provider fall back to Edificio, Administrador and Proveedor. Reception and superadmin
        // leave the name blank after their prefix, and with no alert no alert line appears.
        QTest::newRow("resident") << "RESIDENT" << QStringList{"Buenas tardes, ", ""}
                                  << QStringList{"DEUDA=—", "RECLAMOS=0 abiertos", "RESERVA=Sin reservas"};
        QTest::newRow("admin") << "ADMIN" << QStringList{"Edificio", "Administrador"}
                               << QStringList{"RESIDENTES=0", "VISITAS HOY=0", "RECLAMOS=0", "CUOTAS PEND.=0"};
        QTest::newRow("reception") << "RECEPTION" << QStringList{"RECEPCIÓN", "", "Hola, "}
                                   << QStringList{"VISITAS HOY=0", "RECLAMOS=0", "PAQUETES POR ENTREGAR=0"};
        QTest::newRow("provider") << "PROVIDER" << QStringList{"PROVEEDOR", "Proveedor"}
                                  << QStringList{"ABIERTOS=Al día", "EN PROCESO=0"};
        QTest::newRow("superadmin") << "SUPER_ADMIN" << QStringList{"SUPER ADMIN · "}
                                    << QStringList{"EDIFICIOS=0", "EMPRESAS=0", "USUARIOS=0", "FEEDBACK=0"};
    }

    void cardsWithEmptyFields()
    {
        QFETCH(QString, role);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, figures);
        KaveloEntry entry = KaveloEntry::defaults(QDateTime(QDate(2026, 3, 2), QTime(15, 0)));
        entry.role = role;
        // Cleared so the em dash must come from the view, not from the default debt text.
        entry.debt.clear();
        const CardBody body = KaveloWidgetEntryView::body(entry);
        QCOMPARE(body.texts(), texts);
        QCOMPARE(labels(body), figures);
    }

    void residentDebtColour()
    {
        KaveloEntry entry = KaveloEntry::defaults(noon);
        // Defaults have debtOk true, so the cell is green even with no amount shown.
        QCOMPARE(valueColor(cell(ResidentWidgetView::body(entry), "DEUDA")), green);
        QCOMPARE(cell(ResidentWidgetView::body(entry), "DEUDA").value, QStringLiteral("—"));
        entry.debtOk = false;
        entry.debt = "S/ 0.00";
        // debtOk decides the colour, not the amount: S/ 0.00 with debtOk false is red.
        QCOMPARE(valueColor(cell(ResidentWidgetView::body(entry), "DEUDA")), red);
    }

    void dividerMargins_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<qreal>("margin");
        // Each role's divider margin in its stat row.
        QTest::newRow("resident") << "RESIDENT" << 6.0;
        QTest::newRow("admin") << "ADMIN" << 4.0;
        QTest::newRow("superadmin") << "SUPER_ADMIN" << 4.0;
        QTest::newRow("reception") << "RECEPTION" << 8.0;
        QTest::newRow("provider") << "PROVIDER" << 8.0;
    }

    void dividerMargins()
    {
        QFETCH(QString, role);
        QFETCH(qreal, margin);
        KaveloEntry entry = KaveloEntry::sample(noon);
        entry.role = role;
        const CardBody body = KaveloWidgetEntryView::body(entry);
        QCOMPARE(body.statRow()->dividerMargin, margin);
        // Heading lines, then the 2-point divider right before the figures.
        const qsizetype row = body.lines.indexOf(CardLine(*body.statRow()));
        QCOMPARE(body.lines.at(row - 1), CardLine(DividerLine{2}));
    }

    // The frame and the stack: accent bar, 12-point margins, 5 points between
    // lines, equal cells with 32-point rules between them.
    void layoutGeometry()
    {
        KaveloEntry entry = KaveloEntry::sample(noon);
        // Laid out at the SystemMedium size, 338 by 158.
        const CardLayout layout = CardLayout::compute(ResidentWidgetView::body(entry), QSizeF(338, 158));
        QCOMPARE(layout.accentBar, QRectF(0, 0, 338, 4));
        QCOMPARE(layout.border.size(), 4);
        // Four border strips, each 2 points on its narrow side.
        for (const QRectF &strip : layout.border)
            QVERIFY(qMin(strip.width(), strip.height()) == 2);

        for (const CardLayout::PlacedText &text : layout.texts) {
            // Texts keep 12-point side margins; 0.01 allows for floating-point rounding at the
            // right edge.
            QVERIFY2(text.rect.left() >= 12 && text.rect.right() <= 338 - 12 + 0.01, qPrintable(text.shown));
            // The top margin counts from below the 4-point accent bar: 4 + 12 = 16.
            QVERIFY2(text.rect.top() >= 4 + 12 && text.rect.bottom() <= 158 - 12, qPrintable(text.shown));
        }
        // Title, then 5 points, then the building line.
        QCOMPARE(layout.texts[0].font.pointSizeF(), 14.0);
        QVERIFY(layout.texts[0].font.bold());
        QCOMPARE(layout.texts[1].font.pointSizeF(), 11.0);
        QCOMPARE(layout.texts[1].rect.top() - layout.texts[0].rect.bottom(), 5.0);

        // Two vertical rules of 32 points with 6 points on each side; three equal cells.
        QList<QRectF> vertical;
        for (const CardLayout::PlacedRule &rule : layout.rules) {
            // Taller than wide marks a vertical rule; horizontal ones, such as the divider, are
            // left out.
            if (rule.rect.height() > rule.rect.width())
                vertical << rule.rect;
        }
        // The resident row's three cells give two rules between them.
        QCOMPARE(vertical.size(), 2);
        QCOMPARE(vertical[0].height(), 32.0);
        const QRectF debt = *layout.valueBox("DEUDA");
        const QRectF claims = *layout.valueBox("RECLAMOS");
        const QRectF booking = *layout.valueBox("RESERVA");
        QCOMPARE(debt.width(), claims.width());
        QCOMPARE(claims.width(), booking.width());
        // Each cell gets an equal share of 338 − 24 after the two rules and their 6-point gaps on
        // each side.
        QCOMPARE(vertical[0].left() - debt.right(), 6.0);
        QCOMPARE(claims.left() - vertical[0].right(), 6.0);
        QCOMPARE(debt.left(), 12.0);
        QCOMPARE(booking.right(), 338.0 - 12);
    }

    // Every figure label of the widest row reads whole within its cell.
    void labelsFitTheirCells()
    {
        KaveloEntry entry = KaveloEntry::sample(noon);
        entry.role = "ADMIN";
        const CardLayout layout = CardLayout::compute(KaveloWidgetEntryView::body(entry), QSizeF(338, 158));
        for (const QString label : {"RESIDENTES", "VISITAS HOY", "RECLAMOS", "CUOTAS PEND."}) {
            const QRectF box = *layout.valueBox(label);
            const auto placed = std::find_if(layout.texts.begin(), layout.texts.end(),
                                             [&](const auto &t) { return t.shown == label; });
            QVERIFY2(placed != layout.texts.end(), qPrintable(label));
            QVERIFY(placed->rect.left() == box.left());
            QVERIFY(placed->rect.right() <= box.right() + 0.01);
            // A label starts at its cell's left edge and may shrink from 9 points to no less than
            // 70 % of that, 6.3, to fit.
            QVERIFY(placed->font.pointSizeF() <= 9 && placed->font.pointSizeF() >= 9 * 0.7 - 0.001);
        }
    }

    // A value too wide for its cell shrinks to at most 70 %, then is cut short.
    void valueShrinksThenTruncates_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("shrinks");
        QTest::addColumn<bool>("truncated");
        QTest::newRow("fits") << "S/ 12.50" << false << false;
        QTest::newRow("a bit long") << "S/ 12345678.90" << true << false;
        QTest::newRow("far too long") << "S/ 1234567890123456789012345.00" << true << true;
    }

    void valueShrinksThenTruncates()
    {
        QFETCH(QString, value);
        QFETCH(bool, shrinks);
        QFETCH(bool, truncated);
        KaveloEntry entry = KaveloEntry::sample(noon);
        entry.debt = value;
        const CardLayout layout = CardLayout::compute(ResidentWidgetView::body(entry), QSizeF(338, 158));
        const QRectF box = *layout.valueBox("DEUDA");
        // The value is taken to be the first bold text starting at the cell's left edge, at or
        // below its top.
        const auto shown = std::find_if(layout.texts.begin(), layout.texts.end(), [&](const auto &t) {
            return t.rect.left() == box.left() && t.rect.top() >= box.top() - 0.01 && t.font.bold();
        });
        QVERIFY(shown != layout.texts.end());
        const qreal size = shown->font.pointSizeF();
        // 13 points is the value's full size. It shrinks to no less than 70 %, 9.1 points, and
        // only past that is it cut with an ellipsis.
        QCOMPARE(size < 13, shrinks);
        QVERIFY(size >= 13 * 0.7 - 0.001);
        QCOMPARE(shown->shown != value, truncated);
        if (truncated)
            QVERIFY(shown->shown.endsWith(QStringLiteral("…")));
        QVERIFY(shown->rect.width() <= box.width() + 0.01);
    }
};

KAVELO_TEST_MAIN(TestWidgetExt)
#include "tst_widget_ext.moc"
