// ConnectivityNotifier: the online rule, following changes, failed queries,
// and the desktop mapping of what QNetworkInformation reports.
#include "platform/DesktopConnectivity.h"
#include "platform/MemoryConnectivity.h"
#include "providers/ConnectivityNotifier.h"
#include "testmain.h"

#include <QSignalSpy>

using Kinds = QList<ConnectionKind>;
using R = QNetworkInformation::Reachability;
using M = QNetworkInformation::TransportMedium;

// Exercises ConnectivityNotifier over a MemoryConnectivity whose kinds the test sets or changes,
// and DesktopConnectivity's static mapping of QNetworkInformation values to kinds.
class TestConnectivity : public QObject
{
    Q_OBJECT

private slots:
    // In these rows, a list holding Wifi, Mobile, Ethernet or Vpn is online. Bluetooth, Other,
    // None or an empty list alone is offline.
    void followsTheRule_data()
    {
        QTest::addColumn<Kinds>("kinds");
        QTest::addColumn<bool>("online");
        QTest::newRow("wifi") << Kinds{ConnectionKind::Wifi} << true;
        QTest::newRow("mobile") << Kinds{ConnectionKind::Mobile} << true;
        QTest::newRow("ethernet") << Kinds{ConnectionKind::Ethernet} << true;
        QTest::newRow("vpn only") << Kinds{ConnectionKind::Vpn} << true;
        QTest::newRow("bluetooth and vpn") << Kinds{ConnectionKind::Bluetooth, ConnectionKind::Vpn} << true;
        QTest::newRow("none") << Kinds{ConnectionKind::None} << false;
        QTest::newRow("bluetooth only") << Kinds{ConnectionKind::Bluetooth} << false;
        QTest::newRow("other only") << Kinds{ConnectionKind::Other} << false;
        QTest::newRow("empty") << Kinds{} << false;
    }

    void followsTheRule()
    {
        QFETCH(Kinds, kinds);
        QFETCH(bool, online);

        // Asked at creation.
        MemoryConnectivity platform;
        platform.kinds = kinds;
        ConnectivityNotifier atStart(platform);
        QCOMPARE(atStart.online(), online);

        // And followed on every change, from either state.
        MemoryConnectivity changing;
        // Starts from the opposite state, so every row makes exactly one transition.
        changing.kinds = {online ? ConnectionKind::None : ConnectionKind::Wifi};
        ConnectivityNotifier notifier(changing);
        QCOMPARE(notifier.online(), !online);
        QSignalSpy changed(&notifier, &ConnectivityNotifier::changed);
        QSignalSpy onlineChanged(&notifier, &ConnectivityNotifier::onlineChanged);
        changing.change(kinds);
        QCOMPARE(notifier.online(), online);
        QCOMPARE(changed.size(), 1);
        // changed carries the negation of the new online value: a row that goes online publishes
        // false.
        QCOMPARE(changed.at(0).at(0).toBool(), !online);
        QCOMPARE(onlineChanged.size(), 1);
    }

    void sameFlagPublishesNothing()
    {
        MemoryConnectivity platform;
        ConnectivityNotifier notifier(platform);
        QSignalSpy changed(&notifier, &ConnectivityNotifier::changed);
        // No signal fires, so the default MemoryConnectivity already counts as online, and both
        // lists keep it online.
        platform.change({ConnectionKind::Ethernet, ConnectionKind::Vpn});
        platform.change({ConnectionKind::Mobile});
        QCOMPARE(changed.size(), 0);
        QVERIFY(notifier.online());
    }

    void failedQueryCountsAsOnline()
    {
        MemoryConnectivity platform;
        // A failed query at construction is asked once and counts as online.
        platform.failQuery = true;
        ConnectivityNotifier notifier(platform);
        QCOMPARE(platform.queries, 1);
        QVERIFY(notifier.online());

        // Offline, then the platform cannot tell any more: back to online.
        platform.failQuery = false;
        platform.change({ConnectionKind::None});
        QVERIFY(!notifier.online());
        platform.failQuery = true;
        // Emitting kindsChanged by hand makes the notifier query again without changing the kinds,
        // and the failing query lifts the offline state.
        emit platform.kindsChanged();
        QVERIFY(notifier.online());
    }

    void airplaneModeAndBack()
    {
        MemoryConnectivity platform;
        ConnectivityNotifier notifier(platform);
        QSignalSpy changed(&notifier, &ConnectivityNotifier::changed);
        platform.change({ConnectionKind::None});
        platform.change({ConnectionKind::Wifi});
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        QCOMPARE(changed.at(1).at(0).toBool(), false);
        QVERIFY(notifier.online());
    }

    // The desktop monitor loads its backend only when started: until then
    // it cannot tell (the flag stays online); starting it announces a change.
    void desktopMonitorStartsOnRequest()
    {
        DesktopConnectivity platform;
        // Before start, asking for kinds throws. The notifier built next treats this as a failed
        // query and reports online.
        QVERIFY_THROWS_EXCEPTION(std::exception, platform.currentKinds());
        ConnectivityNotifier notifier(platform);
        QVERIFY(notifier.online());
        QSignalSpy kindsChanged(&platform, &Connectivity::kindsChanged);
        platform.start();
        QCOMPARE(kindsChanged.size(), 1);
        // A second start emits no further kindsChanged.
        platform.start();
        QCOMPARE(kindsChanged.size(), 1);
    }

    void desktopMapping_data()
    {
        QTest::addColumn<R>("reachability");
        QTest::addColumn<M>("medium");
        QTest::addColumn<Kinds>("kinds");
        QTest::addColumn<bool>("online");
        QTest::newRow("wifi online") << R::Online << M::WiFi << Kinds{ConnectionKind::Wifi} << true;
        QTest::newRow("wifi local only") << R::Local << M::WiFi << Kinds{ConnectionKind::Wifi} << true;
        QTest::newRow("cellular") << R::Online << M::Cellular << Kinds{ConnectionKind::Mobile} << true;
        QTest::newRow("ethernet site") << R::Site << M::Ethernet << Kinds{ConnectionKind::Ethernet} << true;
        QTest::newRow("bluetooth") << R::Online << M::Bluetooth << Kinds{ConnectionKind::Bluetooth} << false;
        // An unknown medium while reachable maps to Ethernet. Disconnected maps to None whatever
        // the medium. Local and Site reachability still give a connection kind.
        QTest::newRow("medium unknown") << R::Online << M::Unknown << Kinds{ConnectionKind::Ethernet} << true;
        QTest::newRow("disconnected") << R::Disconnected << M::WiFi << Kinds{ConnectionKind::None} << false;
        QTest::newRow("disconnected unknown") << R::Disconnected << M::Unknown << Kinds{ConnectionKind::None} << false;
    }

    void desktopMapping()
    {
        QFETCH(R, reachability);
        QFETCH(M, medium);
        QFETCH(Kinds, kinds);
        QFETCH(bool, online);
        const Kinds mapped = DesktopConnectivity::kindsFor(reachability, medium);
        QCOMPARE(mapped, kinds);
        // isOnline is static, so the mapping and the online rule are checked together without a
        // live monitor.
        QCOMPARE(ConnectivityNotifier::isOnline(mapped), online);
    }
};

KAVELO_TEST_MAIN(TestConnectivity)
#include "tst_connectivity.moc"
