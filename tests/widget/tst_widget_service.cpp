/*
 * Tests WidgetService against an in-memory widget bridge and a desktop one that writes files. The
 * memory bridge records saved keys, reloads as kind and receiver pairs, and an event list; it can
 * also fail the group, a chosen save or the reload, and hold saves until the test releases them.
 * Each update is started through runUpdate, so one table row name picks both the call and its
 * expected keys. The checks cover the text helpers, the keys and reload receiver for each role,
 * and that a failure is only logged. They also check that the reload comes after every save and
 * that the desktop bridge writes an INI store and a reload stamp.
 */
#include "services/WidgetService.h"
#include "platform/DesktopWidgetBridge.h"
#include "platform/MemoryWidgetBridge.h"

#include "testmain.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

using Store = QMap<QString, QString>;

namespace {

// The widget kind every reload must name, as seen in the reloads and in the last event.
const QString kind = QStringLiteral("KaveloWidget");

// Starts one update with fixed figures; the update's row in the table names it.
QCoro::Task<> runUpdate(WidgetService &service, const QString &update)
{
    // Each branch passes figures that the matching updateWritesItsKeys row expects, so a change
    // here must be mirrored in that row.
    if (update == u"resident")
        return service.updateResident(QStringLiteral("Torre A"), QStringLiteral("S/ 12.50"), false,
                                      QStringLiteral("Corte de agua"), QStringLiteral("Ana"),
                                      QStringLiteral("Salón · 15/09"), 3, QStringLiteral("101"));
    // Every optional argument is empty and the settled flag is true, which the expected row turns
    // into empty strings, "0" claims and debt_ok "1".
    if (update == u"resident without figures")
        return service.updateResident(std::nullopt, std::nullopt, true, std::nullopt, QStringLiteral("Ana"),
                                      std::nullopt, std::nullopt, std::nullopt);
    // The numbers map by position to claims 4, pending fees 7, residents 48 and visits 3, as the
    // expected row shows.
    if (update == u"admin")
        return service.updateAdmin(QStringLiteral("Torre A"), QStringLiteral("Luis Soto"), 4, 7, 48, 3);
    // The numbers map to claims 2, visits 5 and parcels 4.
    if (update == u"reception")
        return service.updateReception(QStringLiteral("Torre B"), QStringLiteral("Rosa"), 2, 5, 4);
    if (update == u"reception without building")
        return service.updateReception(std::nullopt, QStringLiteral("Rosa"), 0, 0, 0);
    // The first number becomes the pending fees (2) and the last becomes the claims (4).
    if (update == u"provider")
        return service.updateProvider(2, QStringLiteral("Fuga en baño"), QStringLiteral("Pedro"), 4);
    if (update == u"provider without claims")
        return service.updateProvider(0, std::nullopt, QStringLiteral("Pedro"), 0);
    // The numbers map to claims 6, pending fees 12, visits 4 and residents 230; the building key
    // gets a fixed value rather than an argument.
    if (update == u"superadmin")
        return service.updateSuperAdmin(QStringLiteral("Sofía"), 6, 12, 4, 230);
    // Aborts the whole run for a row name with no branch, so a misspelt row cannot pass silently.
    qFatal("unknown update %s", qPrintable(update));
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // An unreadable or missing file gives an empty array, so the later contains checks fail
    // instead of crashing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestWidgetService : public QObject
{
    Q_OBJECT
private slots:
    void debtValues_data()
    {
        QTest::addColumn<std::optional<double>>("overdue");
        QTest::addColumn<QString>("debt");
        QTest::addColumn<bool>("settled");
        // With no figure, the text is empty but the debt still counts as settled.
        QTest::newRow("no figure") << std::optional<double>() << "" << true;
        QTest::newRow("zero") << std::optional<double>(0.0) << "Al día" << true;
        // A negative figure (a credit) reads the same as zero.
        QTest::newRow("credit") << std::optional<double>(-25.0) << "Al día" << true;
        // Settled is judged on the raw value while the text rounds to two decimals, so 0.004
        // prints "S/ 0.00" yet is not settled.
        QTest::newRow("tiny but above zero") << std::optional<double>(0.004) << "S/ 0.00" << false;
        QTest::newRow("owed") << std::optional<double>(1234.5) << "S/ 1234.50" << false;
    }

    void debtValues()
    {
        QFETCH(std::optional<double>, overdue);
        QFETCH(QString, debt);
        QFETCH(bool, settled);
        QCOMPARE(WidgetService::debtText(overdue), debt);
        QCOMPARE(WidgetService::debtSettled(overdue), settled);
    }

    void bookingText()
    {
        QCOMPARE(WidgetService::bookingText(QStringLiteral("Salón"), QDate(2026, 9, 15)), QStringLiteral("Salón · 15/09"));
        // A missing name leaves only the separator, and the date is always two-digit day/month: 5
        // January gives "05/01".
        QCOMPARE(WidgetService::bookingText(std::nullopt, QDate(2026, 1, 5)), QStringLiteral(" · 05/01"));
    }

    void initSelectsTheGroup()
    {
        MemoryWidgetBridge bridge;
        WidgetService service(bridge);
        service.init();
        QCOMPARE(bridge.appGroup(), QStringLiteral("group.app.kavelo.kaveloApp"));
    }

    void initFailureIsLoggedOnly()
    {
        MemoryWidgetBridge bridge;
        bridge.failGroup(true);
        WidgetService service(bridge);
        // A group failure only produces this debug line, so init returns normally and leaves no
        // group selected.
        QTest::ignoreMessage(QtDebugMsg, "WidgetService.init failed: application group unavailable");
        service.init();
        QVERIFY(bridge.appGroup().isEmpty());
    }

    void updateWritesItsKeys_data()
    {
        QTest::addColumn<QString>("update");
        QTest::addColumn<Store>("expected");
        QTest::addColumn<QString>("receiver");

        // Resident and provider updates reload ResidentWidgetProvider; admin, reception and
        // super-admin updates reload AdminWidgetProvider.
        QTest::newRow("resident")
            << "resident"
            << Store{{"kavelo_role", "RESIDENT"}, {"kavelo_name", "Ana"}, {"kavelo_building", "Torre A"},
                     {"kavelo_unit", "101"}, {"kavelo_debt", "S/ 12.50"}, {"kavelo_debt_ok", "0"},
                     {"kavelo_claims", "3"}, {"kavelo_booking", "Salón · 15/09"}, {"kavelo_alert", "Corte de agua"}}
            << "ResidentWidgetProvider";
        // Comparing the whole store also proves that a role writes no keys beyond these.
        QTest::newRow("resident without figures")
            << "resident without figures"
            << Store{{"kavelo_role", "RESIDENT"}, {"kavelo_name", "Ana"}, {"kavelo_building", ""},
                     {"kavelo_unit", ""}, {"kavelo_debt", ""}, {"kavelo_debt_ok", "1"},
                     {"kavelo_claims", "0"}, {"kavelo_booking", ""}, {"kavelo_alert", ""}}
            << "ResidentWidgetProvider";
        QTest::newRow("admin")
            << "admin"
            << Store{{"kavelo_role", "ADMIN"}, {"kavelo_name", "Luis Soto"}, {"kavelo_building", "Torre A"},
                     {"kavelo_residents", "48"}, {"kavelo_visits", "3"}, {"kavelo_claims", "4"},
                     {"kavelo_pending_fees", "7"}, {"kavelo_alert", ""}}
            << "AdminWidgetProvider";
        QTest::newRow("reception")
            << "reception"
            << Store{{"kavelo_role", "RECEPTION"}, {"kavelo_name", "Rosa"}, {"kavelo_building", "Torre B"},
                     {"kavelo_visits", "5"}, {"kavelo_claims", "2"}, {"kavelo_parcels", "4"}, {"kavelo_alert", ""}}
            << "AdminWidgetProvider";
        QTest::newRow("reception without building")
            << "reception without building"
            << Store{{"kavelo_role", "RECEPTION"}, {"kavelo_name", "Rosa"}, {"kavelo_building", ""},
                     {"kavelo_visits", "0"}, {"kavelo_claims", "0"}, {"kavelo_parcels", "0"}, {"kavelo_alert", ""}}
            << "AdminWidgetProvider";
        QTest::newRow("provider")
            << "provider"
            << Store{{"kavelo_role", "PROVIDER"}, {"kavelo_name", "Pedro"}, {"kavelo_claims", "4"},
                     {"kavelo_pending_fees", "2"}, {"kavelo_alert", "Fuga en baño"}}
            << "ResidentWidgetProvider";
        QTest::newRow("provider without claims")
            << "provider without claims"
            << Store{{"kavelo_role", "PROVIDER"}, {"kavelo_name", "Pedro"}, {"kavelo_claims", "0"},
                     {"kavelo_pending_fees", "0"}, {"kavelo_alert", ""}}
            << "ResidentWidgetProvider";
        // The super-admin row writes a fixed building value that no argument supplies.
        QTest::newRow("superadmin")
            << "superadmin"
            << Store{{"kavelo_role", "SUPER_ADMIN"}, {"kavelo_name", "Sofía"}, {"kavelo_building", "Kavelo"},
                     {"kavelo_residents", "230"}, {"kavelo_visits", "4"}, {"kavelo_pending_fees", "12"},
                     {"kavelo_claims", "6"}, {"kavelo_alert", ""}}
            << "AdminWidgetProvider";
    }

    void updateWritesItsKeys()
    {
        QFETCH(QString, update);
        QFETCH(Store, expected);
        QFETCH(QString, receiver);

        MemoryWidgetBridge bridge;
        WidgetService service(bridge);
        service.init();
        // The returned task is dropped; saves are not held here, so the writes and the reload are
        // already done when the checks below run.
        runUpdate(service, update);

        QCOMPARE(bridge.store(), expected);
        // Exactly one reload per update, naming the kind and this row's receiver.
        QCOMPARE(bridge.reloads(), (QList<MemoryWidgetBridge::Reload>{{kind, receiver}}));
        // The reload is the final recorded event, after every save.
        QCOMPARE(bridge.events().last(), QStringLiteral("reload:KaveloWidget"));
    }

    // Keys an update does not write keep the earlier user's values.
    void roleSwitchKeepsOtherKeys()
    {
        MemoryWidgetBridge bridge;
        WidgetService service(bridge);
        service.init();
        runUpdate(service, QStringLiteral("resident"));
        // The provider update does not write unit, debt, debt_ok or booking, so the resident's
        // values for them must remain.
        runUpdate(service, QStringLiteral("provider"));

        QCOMPARE(bridge.store().value("kavelo_role"), QStringLiteral("PROVIDER"));
        QCOMPARE(bridge.store().value("kavelo_name"), QStringLiteral("Pedro"));
        QCOMPARE(bridge.store().value("kavelo_unit"), QStringLiteral("101"));
        QCOMPARE(bridge.store().value("kavelo_debt"), QStringLiteral("S/ 12.50"));
        QCOMPARE(bridge.store().value("kavelo_debt_ok"), QStringLiteral("0"));
        QCOMPARE(bridge.store().value("kavelo_booking"), QStringLiteral("Salón · 15/09"));
        // One reload per update.
        QCOMPARE(bridge.reloads().size(), 2);
    }

    void failingSaveSkipsTheReload()
    {
        MemoryWidgetBridge bridge;
        // Only this one key's save fails; the resident update writes nine keys in all.
        bridge.failSaveOf(QStringLiteral("kavelo_debt"));
        WidgetService service(bridge);
        service.init();
        // The failing key is named in the logged message, and the update does not fail in any
        // other way.
        QTest::ignoreMessage(QtDebugMsg, "WidgetService.updateResident failed: cannot save kavelo_debt");
        runUpdate(service, QStringLiteral("resident"));

        QVERIFY(bridge.reloads().isEmpty());
        // The other saves still ran to their end.
        QCOMPARE(bridge.store().size(), 8);
    }

    void failingReloadIsLoggedOnly()
    {
        MemoryWidgetBridge bridge;
        // The saves succeed and only the reload is refused.
        bridge.failReload(true);
        WidgetService service(bridge);
        service.init();
        QTest::ignoreMessage(QtDebugMsg, "WidgetService.updateAdmin failed: reload refused");
        runUpdate(service, QStringLiteral("admin"));
        // The refused reload does not undo the saves that were already made.
        QCOMPARE(bridge.store().value("kavelo_role"), QStringLiteral("ADMIN"));
    }

    // The saves run together; the reload waits for the last of them, also when
    // the caller dropped the update's task.
    void reloadWaitsForEverySave()
    {
        MemoryWidgetBridge bridge;
        bridge.holdSaves(true);
        WidgetService service(bridge);
        service.init();
        // The admin update writes eight keys, so eight saves start at once and none finishes while
        // they are held.
        runUpdate(service, QStringLiteral("admin"));   // dropped, as callers do

        QCOMPARE(bridge.savesStarted().size(), 8);
        QCOMPARE(bridge.pendingSaves(), 8);
        QVERIFY(bridge.store().isEmpty());

        for (const QString &key : bridge.savesStarted()) {
            QVERIFY2(bridge.reloads().isEmpty(), qPrintable(key));
            // The reload list is checked before each release, so a reload fired before the final
            // save makes this loop fail on that key.
            bridge.releaseSave(key);
        }
        QCOMPARE(bridge.pendingSaves(), 0);
        QCOMPARE(bridge.reloads().size(), 1);
        // Eight save events plus the one reload.
        QCOMPARE(bridge.events().size(), 9);
        QCOMPARE(bridge.events().last(), QStringLiteral("reload:KaveloWidget"));
    }

    void reloadWaitsForSavesReleasedOutOfOrder()
    {
        MemoryWidgetBridge bridge;
        bridge.holdSaves(true);
        WidgetService service(bridge);
        service.init();
        runUpdate(service, QStringLiteral("provider"));

        // The first save started is the last to finish.
        const QStringList started = bridge.savesStarted();
        // Releases every save except the first one started, from last to second, so the one left
        // pending is the earliest.
        for (qsizetype i = started.size() - 1; i >= 1; --i)
            bridge.releaseSave(started[i]);
        QVERIFY(bridge.reloads().isEmpty());
        // The reload has to wait for this last save even though it started first.
        bridge.releaseSave(started[0]);
        QCOMPARE(bridge.reloads().size(), 1);
        QCOMPARE(bridge.store().value("kavelo_role"), QStringLiteral("PROVIDER"));
    }

    // The desktop bridge: the group's INI file in the generic data folder,
    // plain string values, and a stamp next to it on every reload.
    void desktopBridgeWritesStoreAndStamp()
    {
        // This uses the real generic data folder, so earlier runs' files are removed first to keep
        // stale content from passing the checks.
        const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString storeFile = dataDir + QStringLiteral("/group.app.kavelo.kaveloApp.ini");
        const QString stampFile = dataDir + QStringLiteral("/group.app.kavelo.kaveloApp.reload-KaveloWidget");
        QFile::remove(storeFile);
        QFile::remove(stampFile);

        DesktopWidgetBridge bridge;
        WidgetService service(bridge);
        service.init();
        // After init, the store file is the group name with an .ini suffix inside that folder.
        QCOMPARE(bridge.storeFile(), storeFile);
        runUpdate(service, QStringLiteral("admin"));

        const QByteArray ini = readFile(storeFile);
        QVERIFY2(ini.contains("kavelo_role=ADMIN\n"), ini.constData());
        QVERIFY2(ini.contains("kavelo_residents=48\n"), ini.constData());
        QVERIFY2(ini.contains("kavelo_name=Luis Soto\n"), ini.constData());

        // The stamp names the receiver of the latest reload.
        const QByteArray firstStamp = readFile(stampFile);
        QVERIFY(firstStamp.contains("AdminWidgetProvider"));
        runUpdate(service, QStringLiteral("resident"));
        const QByteArray secondStamp = readFile(stampFile);
        QVERIFY(secondStamp.contains("ResidentWidgetProvider"));
        // Each reload rewrites the stamp with different content, so anything watching the file
        // sees a change.
        QVERIFY(secondStamp != firstStamp);

        QSettings reread(storeFile, QSettings::IniFormat);
        QCOMPARE(reread.value("kavelo_role").toString(), QStringLiteral("RESIDENT"));
        QCOMPARE(reread.value("kavelo_booking").toString(), QStringLiteral("Salón · 15/09"));
        // The admin's residents value survives the resident update, because that update does not
        // write the key.
        QCOMPARE(reread.value("kavelo_residents").toString(), QStringLiteral("48"));
    }

    void desktopBridgeWithoutGroupFails()
    {
        QTemporaryDir dir;
        // The bridge is given its folder and init is never called, so no group is selected.
        DesktopWidgetBridge bridge(dir.path());
        WidgetService service(bridge);
        QTest::ignoreMessage(QtDebugMsg, "WidgetService.updateAdmin failed: no application group selected");
        runUpdate(service, QStringLiteral("admin"));
        // Without a group, neither the store nor the stamp is created.
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void desktopBridgeFailingSaveWritesNoStamp()
    {
        QTemporaryDir dir;
        // A folder where the store file should be: nothing can be written there.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("group.app.kavelo.kaveloApp.ini")));
        DesktopWidgetBridge bridge(dir.path());
        WidgetService service(bridge);
        service.init();
        // A regex is used because the message ends with a path inside the temporary folder.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^WidgetService.updateReception failed: cannot write "));
        runUpdate(service, QStringLiteral("reception"));
        // A failed store write also suppresses the stamp, just as a failed save suppresses the
        // reload.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("group.app.kavelo.kaveloApp.reload-KaveloWidget"))));
    }

    void desktopBridgeUnusableFolderFailsInit()
    {
        QTemporaryDir dir;
        // A plain file named data makes data/widgets impossible to create as a folder.
        QFile blocker(dir.filePath(QStringLiteral("data")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        DesktopWidgetBridge bridge(blocker.fileName() + QStringLiteral("/widgets"));
        WidgetService service(bridge);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^WidgetService.init failed: cannot create "));
        service.init();
        // A failed init leaves the store file path empty.
        QVERIFY(bridge.storeFile().isEmpty());
    }
};

KAVELO_TEST_MAIN(TestWidgetService)
#include "tst_widget_service.moc"
